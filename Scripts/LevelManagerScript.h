// The controller of the level scene. When the scene is created it switches on the content of
// the level being played (child levelNum - 1 of its own object), sets up the HUD for a career
// level (caption sprite and objective text) or for free mode (no objective, no countdown, the
// health bar instead), asks the ad coordinator for banner 1 and applies the stored effects
// switch to the global audio pause; two seconds later it hides `sheet`.
//
// While the level runs the back key opens the pause menu ("PauseClicked") and, pressed again,
// asks it to resume ("ResumeClicked"); it is ignored while the objective dialog is open and
// once the level has failed or been completed. Going to the background during play opens the
// pause menu the same way. When the countdown runs out, LevelFailed gives the long vibration,
// hides the HUD, shows the time-up picture for 1.25 s and opens the level-fail dialog.
//
// Missing references (an unwired field, a caption sprite table shorter than the level number)
// are skipped rather than followed: a half-built scene still plays.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class AdsManager;
class GameObject;
class Image;
class Text;
struct Sprite;

class LevelManagerScript : public Component {
 public:
  GameObject* sheet = nullptr;
  Image* levelText = nullptr;
  // Caption per career level; entry levelNum - 1 is shown. Sprites are not owned.
  std::vector<const Sprite*> levelTextImages;
  Text* objText = nullptr;
  GameObject* objDialog = nullptr;
  GameObject* pauseDialog = nullptr;
  GameObject* gameUI = nullptr;
  GameObject* timeUpImage = nullptr;
  GameObject* levelFailDialog = nullptr;
  GameObject* healtBar = nullptr;  // spelled so
  // Found on creation on the object "AdsManager"; stays null when there is none.
  AdsManager* adsManager = nullptr;

  void Awake() override;
  void Update() override;
  // Sent to the background (or the window lost focus) during play: the pause menu opens, as
  // the back key would open it.
  void OnApplicationPause(bool paused) override;

  // Starts the time-up sequence (called by the countdown when its time reaches zero).
  void LevelFailed();

  const MethodTable& Methods() const override;

 private:
  // The level runs: not failed, not completed, the objective dialog closed.
  bool Playing() const;
  void OpenPauseMenu();
  Coroutine SheetSequence();
  Coroutine TimeUpSequence();
};
