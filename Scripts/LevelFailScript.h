// The level-fail dialog, opened by the level controller once the time-up picture has shown.
// Before its first frame, once per scene load, it shows "Level N", slides its panel (the child
// "Dialog") in with its sound, asks at once for an interstitial and counts the failure. Its
// buttons clear the outcome flags and restart the level through the loading screen, or go
// straight to the main menu or the level list. The watch-video button's own handler does
// nothing: the scene wires that button to open the watch-video dialog.
//
// Brought back by the watch-video dialog, it is where it was: nothing is asked for again. With
// "Mfx" at 1 its own audio source (the in-sound's) is muted. A missing ad coordinator or
// "ButtonSound" object is skipped; `dialogOut` is kept for the scene and never played. The
// buttons sit under the panel's child "Menu", which nothing here needs to look up.
#pragma once

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AdsManager;
class AudioClip;
class AudioSource;
class Text;
class Transform;

class LevelFailScript : public Component {
 public:
  Text* levelText = nullptr;
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;

  void Start() override;

  Coroutine PlayDialogSound();
  void RestartClicked();
  void MainMenuClicked();
  void LevelsClicked();
  void WatchAdClicked();

  const MethodTable& Methods() const override;

 private:
  void LeaveLevel();

  static constexpr DialogTransition kTransition{};

  AudioSource* buttonSound = nullptr;
  AdsManager* adsManager = nullptr;
  AudioSource* dialogSound = nullptr;
};
