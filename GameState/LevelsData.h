// The fixed table of the eleven levels (career 1-10, free mode 11): time limit, coin reward and
// objective text. Every instance holds the same table, so callers may make one for a single
// query. As a component on the object whose children are the levels' contents, it switches on
// child levelNum - 1 when created.
//
// The accessors index differently on purpose, as their callers pass: GetLevelTime,
// GetLevelBestTime and GetLevelCoins take the zero-based entry, GetLevelObjective the level
// number.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

class LevelsData : public Component {
 public:
  // Levels 1 to levelCount: the career, then free mode as the last one.
  static constexpr int levelCount = 11;
  static constexpr int freeModeLevel = 11;
  static constexpr bool IsFreeMode(int levelNum) { return levelNum == freeModeLevel; }

  LevelsData();

  int totalLevels = 0;  // read by nothing
  std::array<float, levelCount> levelTimeArray;
  std::array<int, levelCount> levelCoinsArray;
  std::array<std::string, levelCount> levelObjectivesArray;

  float GetLevelTime(int levelNum) const { return levelTimeArray[Entry(levelNum)]; }
  float GetLevelBestTime(int levelNum) const { return levelTimeArray[Entry(levelNum)]; }
  int GetLevelCoins(int levelNum) const { return levelCoinsArray[Entry(levelNum)]; }
  std::string GetLevelObjective(int levelNum) const {
    return levelObjectivesArray[Entry(levelNum - 1)];
  }

  void Awake() override;

 private:
  // Writers keep levelNum within 1-11; clamp anyway so a bad value can never read past the table.
  static size_t Entry(int index);
};
