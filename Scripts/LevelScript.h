// The objective of one level, on that level's content object (tag "Level"): which kinds of
// pickup it counts (fish, coins or both), the targets, the HUD bars and labels that show the
// counts, and the level-complete dialog that its activation opens. The player whale's
// CollisionDetectionScript reports every fish eaten and coin picked up here.
//
// A single-objective level completes on the pickup that reaches its target; a level that
// counts both completes on the pickup after which both counts have reached their targets.
// Free mode (level 11) is never completed by that combined test: there every counted fish
// adds 1 to `healthScript` and every coin credits the running coin count to the stored
// balance at once (the first coin 1, the second 2, ...), as free mode always has.
//
// Counters start at 0 with the scene and only grow; counting goes on after completion, and
// activating the already open dialog again changes nothing.
#pragma once

#include "platform/core/Component.h"

class GameObject;
class HealthScript;
class Text;

class LevelScript : public Component {
 public:
  bool isFishEatLevel = false;
  GameObject* fishBar = nullptr;
  Text* fishText = nullptr;
  int numOfFish = 0;
  GameObject* envFish = nullptr;            // the environment's fish, hidden in fish levels
  GameObject* whaleFishDetector = nullptr;  // hidden in fish levels
  int fishCount = 0;
  bool isCoinsCollectLevel = false;
  GameObject* coinsBar = nullptr;
  Text* coinsText = nullptr;
  int numOfCoins = 0;
  GameObject* mapCamera = nullptr;       // shown in career levels that are not pure fish levels
  HealthScript* healthScript = nullptr;  // free mode only; may be null
  int coinsCount = 0;
  GameObject* levelCompleteDialog = nullptr;

  void Start() override;

  // Counts one eaten fish (fish levels only) and completes the level when due.
  void UpdateFishCount();
  // Counts one coin (coin levels only), completes the level when due, credits free mode.
  void UpdateCoinsCount();
  // Completes a career level once both counts have reached their targets.
  void CheckForLevelComplete();

 private:
  void OpenLevelComplete();
};
