// The dialog that offers a rewarded video in place of the level-fail dialog. It slides its
// panel in each time it is shown (no sound, no click). Yes asks the ad coordinator for a video:
// watched to the end, the player object (tagged "Car") hears "ContinueFromCrash" and the dialog
// closes; reported as not watched, or on not now, the panel slides down to -620 and the fail
// dialog comes back. While the video plays, or when none can be shown, the dialog stays open.
// Without an ad coordinator yes does nothing.
#pragma once

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AdsManager;
class GameObject;

class WatchVideoDialogScript : public Component {
 public:
  GameObject* dialog = nullptr;
  GameObject* levelFailedDialog = nullptr;  // may be empty

  void OnEnable() override;
  void Start() override;

  void YesClicked();
  void NotNowClicked();
  void HideDialog();
  void CallBackMethod();

  const MethodTable& Methods() const override;

 private:
  static constexpr DialogTransition kTransition{};

  AdsManager* adsManager = nullptr;
};
