// The level-complete screen. It sits on the root of the level-complete dialog, inactive while
// the level runs; the objective logic (or the showcase camera) activates it, and before its
// first frame, once per scene load, it
//   - marks the level complete (which stops the clock, freezes the whale and the back key) and
//     gives the long vibration,
//   - pays the level's coins into the stored balance (held at the largest int) and unlocks the
//     next level (never lower), both in one commit with the completion flag,
//   - shows "Level N" and the new balance,
//   - 2.5 s later hides the banner and the HUD, shows the backdrop and slides the panel in with
//     its sound, and 1 s after that asks for an interstitial,
//   - on even levels, while the player has not rated the game, swaps itself for the rate dialog
//     after 4 s (the rate dialog brings it back when it closes; nothing is paid again).
// Its four buttons clear the outcome flags and leave for the next level's whale selection, the
// same level again, the main menu, or the level list.
//
// The reward is paid on every completion, replays included. With "Mfx" at 1 the screen's own
// audio source (the in-sound's) is muted; with "Sfx" not 0 no click or in-sound plays. A
// missing ad coordinator or "ButtonSound" object is skipped. `dialogOut` is kept for the scene
// but this screen never plays it.
#pragma once

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AdsManager;
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Transform;

class LevelCompleteScript : public Component {
 public:
  Text* levelText = nullptr;
  GameObject* levelCompletePopup = nullptr;  // the banner shown while the screen waits
  GameObject* gameUI = nullptr;
  GameObject* dialog = nullptr;  // the panel; its child "Menu" holds the buttons
  GameObject* bg = nullptr;
  GameObject* rateDialog = nullptr;
  Text* coinsText = nullptr;
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;

  static constexpr float kShowDelay = 2.5f;
  static constexpr float kInterstitialDelay = 1;
  static constexpr float kRateDelay = 4;
  // Where DisMissAnimation puts the buttons, to the left of the panel's middle.
  static constexpr float kDismissedX = -238;

  void Start() override;

  Coroutine ShowDialog(float delay);
  Coroutine ShowRateDialog();
  Coroutine PlayDialogSound();

  void NextLevelClicked();
  void RestartClicked();
  void MainMenuClicked();
  void LevelsClicked();
  // Stops the buttons' tweens and puts each at local x -238.
  void DisMissAnimation();

  const MethodTable& Methods() const override;

 private:
  void LeaveLevel();
  void LogEvent(const std::string& text);

  static constexpr DialogTransition kTransition{};

  Transform* menu = nullptr;
  AudioSource* buttonSound = nullptr;
  AdsManager* adsManager = nullptr;
  AudioSource* dialogSound = nullptr;
};
