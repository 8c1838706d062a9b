// The level selection "LevelSelection": child i of `levels` is the button of level i + 1, with
// the children "Lock" and "Star". Before its first frame the locks come off levels 1 … U and the
// stars stay only on levels 1 … U − 1, U being the stored "Unlocked Levels" (read afresh for
// each test). A level's button sets levelNum, counts the start in adCount and loads the level
// through the loading screen; back goes straight to the main menu. The screen keeps the music
// going, shows ad banner 1, counts its openings in "RateCount" and, coming from gameplay while
// the player has not rated, opens the rate dialog half a second after it opens.
//
// The active "Lock" covers its button, so a locked level cannot be pressed; LevelClicked itself
// does not test the lock.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AdsManager;
class AudioSource;
class GameObject;
class Transform;

class LevelSelectionScript : public Component {
 public:
  static constexpr float kRateDelay = 0.5f;

  Transform* levels = nullptr;
  GameObject* rateDialog = nullptr;
  AudioSource* buttonSound = nullptr;

  void Awake() override;
  void Start() override;

  void LevelClicked(int levelNum);
  void PlayClicked();
  void BackClicked();
  void CancelClicked();

  const MethodTable& Methods() const override;

 private:
  Coroutine ShowRateDialog();
  void ButtonClick();
  void FindAdsManager();

  int levelNumClicked = 0;  // declared in the design; nothing uses it
  AdsManager* adsManager = nullptr;
};
