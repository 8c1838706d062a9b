#include "automation/GameSoakRules.h"

#include <limits>
#include <type_traits>

#include "GameState/Constansts.h"
#include "GameState/ControlSettings.h"
#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "assets/MenuAssets.h"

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
      {PrefKeys::LoadingBanner, 0,
       static_cast<int>(std::extent_v<decltype(MenuBanners::banners)>) - 1},
      {PrefKeys::Whale, 0, Constansts::whaleCount - 1},
      {PrefKeys::ImgNum, 1, kMost},
      {PrefKeys::LeftHanded, 0, 1},
      {PrefKeys::Steering, 0, ControlSettings::kSteeringCount - 1},
      {PrefKeys::InvertRise, 0, 1},
      {PrefKeys::Vibration, 0, 1},
  };
  for (int k = 1; k <= Constansts::whaleCount; ++k)
    keys.push_back({PrefKeys::WhaleUnlocked(k), 0, 1});
  return keys;
}

MonkeyRules GameMonkeyRules() {
  MonkeyRules rules;
  rules.quitHandlers = {"QuitClicked"};
  // Buttons that go on to the next screen or into play, so that a short run reaches them all
  // (the career's way leads through more screens than free mode's); going back is the back
  // key's job as much as the back buttons'; pausing is a detour; banners only open a store page.
  rules.tapWeights = {{"PlayClicked", 4},       {"OkClicked", 4},         {"LevelClicked", 3},
                      {"ChallengesClicked", 3}, {"FreeModeClicked", 0.5}, {"NextLevelClicked", 3},
                      {"RestartClicked", 2},    {"LevelsClicked", 2},     {"MainMenuClicked", 2},
                      {"BackClicked", 0.25},    {"PauseClicked", 0.3},    {"BannerClicked", 0.2},
                      {"BannerAdClicked", 0.2}};
  // The back key leaves most screens; "c" switches the camera and "p" takes a picture.
  rules.keys = {{"escape", 0.1}, {"c", 0.1}, {"p", 0.05}};
  // The first network's adapter logs every ad it could not load or show (no fill, no
  // internet); the game goes on without the ad. Off Android the native plug-in that each run
  // initialises is missing, which the Java bridge reports.
  rules.expectedErrors = {
      "failed to load an ad with error : ", " failed to open full screen content with error : ",
      "Java bridge: no Java class com.dovar.orvoplugin.AndroidPlugin "};
  return rules;
}
