// Lets a failed level go on after the player has watched a rewarded video: on the player
// object (tagged "Car"), it answers the named message "ContinueFromCrash" by clearing the
// failure, giving the countdown 30 more seconds and starting it again, showing the HUD (and
// with it the time label) again, making the whale's rigid body dynamic again and closing the
// fail and watch-video dialogs. If the time runs out again, the level fails again the usual way.
#pragma once

#include "platform/core/Component.h"

class GameObject;
class TimeScript;

class ContinueFromCrashScript : public Component {
 public:
  TimeScript* timeScript = nullptr;
  GameObject* gameUI = nullptr;
  GameObject* levelFailDialog = nullptr;
  GameObject* watchVideoDialog = nullptr;
  float extraSeconds = 30;

  void ContinueFromCrash();

  const MethodTable& Methods() const override;
};
