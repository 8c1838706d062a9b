/*
 * Holds the fixed level table, clamps lookups into it, and on creation switches on the content of
 * the chosen level.
 */
#include "GameState/LevelsData.h"

#include "GameState/Constansts.h"
#include "platform/core/GameObject.h"

// The three lists run in parallel, entry = level - 1: level 9 is entry 8, with 80 seconds, 800
// coins and the baby whale.
LevelsData::LevelsData()
    : levelTimeArray{120, 200, 100, 160, 400, 200, 270, 500, 80, 600, 10000000},
      levelCoinsArray{300, 300, 300, 400, 400, 500, 500, 600, 800, 1000, 10000000},
      levelObjectivesArray{"EAT 20 FISH BEFORE TIME RUNS OUT!",
                           "COLLECT 20 COINS BEFORE TIME RUNS OUT!",
                           "FIND THE GOLD CHEST",
                           "EAT 40 FISH BEFORE TIME RUNS OUT!",
                           "COLLECT 40 COINS BEFORE TIME RUNS OUT!",
                           "THROW THE OIL BARREL OUT OF OCEAN",
                           "EAT 60 FISH",
                           "COLLECT ALL THE COINS",
                           "RESCUE THE BABY WHALE",
                           "EAT 60 FISH AND COLLECT 60 COINS",
                           ""} {}

// An index of -1 gives entry 0, and 11 gives entry 10, free mode's.
size_t LevelsData::Entry(int index) {
  if (index < 0) return 0;
  if (index >= levelCount) return levelCount - 1;
  return static_cast<size_t>(index);
}

void LevelsData::Awake() {
  if (Transform* content = transform().GetChild(Constansts::levelNum - 1))
    content->gameObject().SetActive(true);
}
