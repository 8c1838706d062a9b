// The main menu, on its menu panel. Before its first frame the panel glides up into place, the
// two toggles show the stored switches, and the run's two persistent objects are made when they
// do not exist yet: the music (only while music is on; it plays by itself) and the ad
// coordinator "AdsManager" (the first opening after launch asks it for no banner; later
// openings ask for banner 1). Coming back from gameplay (isFromGamePlay) asks for one
// interstitial, counts it in "CB Ad count" and opens the rate dialog three seconds later unless
// the exit dialog is up by then; the rate dialog opens on every such return, whether or not the
// player has rated. The back key closes the rate dialog and opens the exit dialog.
//
// Buttons: play (to the mode selection through the loading screen), settings (shows or slides
// away the two toggles and the controls button beside them), the effects and music toggles, the
// controls (opens the controls dialog), rate, more games, privacy policy and the social page,
// each with its click when effects are on and its event for the coordinator. While the controls
// dialog is open, the back key is its own (it closes it) and opens no exit dialog.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AdsManager;
class AudioSource;
class GameObject;
class Image;
struct Sprite;

class MainMenuScript : public Component {
 public:
  static constexpr float kRateDelay = 3;

  Image* sfxBtn = nullptr;
  Image* mfxBtn = nullptr;
  const Sprite* sfxEnabled = nullptr;
  const Sprite* sfxDisabled = nullptr;
  const Sprite* mfxEnabled = nullptr;
  const Sprite* mfxDisabled = nullptr;
  GameObject* rateDialog = nullptr;
  GameObject* exitDialog = nullptr;
  GameObject* controlsBtn = nullptr;  // slides with the toggles (its own AnimationScript)
  GameObject* controlsDialog = nullptr;
  AudioSource* buttonSound = nullptr;
  // Destinations, set by the scene from the game's links.
  std::string packageName;
  std::string moreAppsUrl;
  std::string privacyPolicyUrl;
  std::string socialPageUrl;

  void Start() override;
  void Update() override;

  // The button argument is not used.
  void PlayClicked(GameObject* button = nullptr);
  void SettingsClicked();
  void SfxClicked();
  void MfxClicked();
  void ControlsClicked();
  void RateUsClicked(GameObject* button = nullptr);
  void MoreAppsClicked();
  void PPClicked();
  void FBLikedClicked();

  const MethodTable& Methods() const override;

 private:
  Coroutine ShowRateDialog();
  void ButtonClick();
  void LogEvent(const std::string& name);

  AdsManager* adsManager = nullptr;
};
