// The pause menu of the level. It opens from the HUD's pause button or the back key (the level
// controller activates it and sends "PauseClicked") and closes from its resume button or the
// back key again ("ResumeClicked").
//
// Opening switches off the music ("Music") and the ocean ambience ("Underwater_Audio"), shows
// the stored switches on the two toggle buttons and slides the panel in; once it is in place
// the global time scale drops to 0.00005, which freezes the level. Resuming restores the time
// scale at once, brings the music back when it is on and slides the panel down to -650; then
// the menu closes and, with effects on, the global audio pause is lifted. A resume during the
// opening reverses the panel and the frozen time scale never comes. Restart and main menu open
// their confirmation dialogs; while one is showing, "PauseClicked" and "ResumeClicked" do
// nothing. The level list is loaded directly, with the time scale back at 1. The controls button
// opens the controls dialog over the menu, the level staying frozen behind both; while it is
// open the back key is the controls dialog's (it closes it), so "PauseClicked" and
// "ResumeClicked" do nothing then either.
//
// The menu's slides and its in-sound run on real time: it opens and closes at its normal speed
// while the level behind it is frozen. The music objects are looked up once, when the menu is
// first shown, and may be missing (a level loaded directly has no music).
#pragma once

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AdsManager;
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Text;
struct Sprite;

class PauseScript : public Component {
 public:
  GameObject* dialog = nullptr;
  Text* levelText = nullptr;
  Image* sfxBtn = nullptr;
  Image* mfxBtn = nullptr;
  const Sprite* sfxEnabled = nullptr;
  const Sprite* sfxDisabled = nullptr;
  const Sprite* mfxEnabled = nullptr;
  const Sprite* mfxDisabled = nullptr;
  AudioSource* buttonSound = nullptr;
  GameObject* MainMenuDialog = nullptr;
  GameObject* RestartDialog = nullptr;
  GameObject* ControlsDialog = nullptr;
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;

  static constexpr float kPausedTimeScale = 0.00005f;
  static constexpr DialogTransition kTransition{-650, true};

  void Awake() override;
  void OnEnable() override;

  void PauseClicked();
  void ResumeClicked();
  void RestartClicked();
  void MainMenuClicked();
  void LevelsClicked();
  void SfxClicked();
  void MfxClicked();
  void ControlsClicked();
  void PauseEverything();
  void HideDialog();
  Coroutine PlayDialogSound();

  const MethodTable& Methods() const override;

 private:
  // A confirmation or the controls dialog is up over the menu.
  bool Covered() const;
  void SetMusicActive(bool value);

  AudioSource* dialogSound = nullptr;
  AdsManager* adsManager = nullptr;  // found for the scene; no pause behaviour calls it
  GameObject* music = nullptr;
  GameObject* oceanAmbience = nullptr;
};
