#include "scenes/GameSoakRules.h"

#include <limits>

#include "Scripts/Constansts.h"
#include "Scripts/LevelsData.h"
#include "Scripts/PrefKeys.h"

std::vector<StoredKey> GameStoredKeys() {
  constexpr int kMost = std::numeric_limits<int>::max();
  std::vector<StoredKey> keys{
      {PrefKeys::Sfx, 0, 1},
      {PrefKeys::Mfx, 0, 1},
      // Credits stop at the largest balance rather than wrap.
      {PrefKeys::Coins, 0, kMost},
      // Completing the last career level unlocks the one after it, free mode's number.
      {PrefKeys::UnlockedLevels, 1, LevelsData::levelCount},
      {PrefKeys::DidRate, 0, 1},
      {PrefKeys::RateCount, 0, kMost},
      {PrefKeys::FirstTime, 1, 1},
      {PrefKeys::FirstTimeGamePlayAd, 1, 1},
      {PrefKeys::AdCount, 1, 2},
      {PrefKeys::CBAdCount, 0, kMost},
      {PrefKeys::Whale, 0, Constansts::whaleCount - 1},
      {PrefKeys::ImgNum, 1, kMost},
  };
  for (int k = 1; k <= Constansts::whaleCount; ++k)
    keys.push_back({PrefKeys::WhaleUnlocked(k), 0, 1});
  return keys;
}

MonkeyRules GameMonkeyRules() {
  MonkeyRules rules;
  rules.quitHandlers = {"QuitClicked"};
  // Buttons that go on to the next screen or into play, so that a short run reaches them all;
  // banners only open a store page.
  rules.tapWeights = {{"PlayClicked", 4},     {"OkClicked", 4},        {"NextLevelClicked", 3},
                      {"RestartClicked", 2},  {"LevelsClicked", 2},    {"MainMenuClicked", 2},
                      {"BannerClicked", 0.2}, {"BannerAdClicked", 0.2}};
  // The back key leaves most screens; "c" switches the camera and "p" takes a picture.
  rules.keys = {{"escape", 0.15}, {"c", 0.1}, {"p", 0.05}};
  return rules;
}
