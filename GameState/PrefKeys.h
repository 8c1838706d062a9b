// Every stored setting's key, written once. Read with the default given here beside it.
#pragma once

#include <string>

namespace PrefKeys {

// 0 = effects on, 1 = off; play operations treat any non-zero value as off.
inline constexpr const char* Sfx = "Sfx";
// 0 = music on, 1 = off.
inline constexpr const char* Mfx = "Mfx";
inline constexpr const char* Coins = "Coins";
// Highest career level that may be started; default 1.
inline constexpr const char* UnlockedLevels = "Unlocked Levels";
inline constexpr int UnlockedLevelsDefault = 1;
inline constexpr const char* DidRate = "DidRate";
inline constexpr const char* RateCount = "RateCount";
inline constexpr const char* FirstTime = "FirstTime";
inline constexpr const char* FirstTimeGamePlayAd = "FirstTimeGamePlayAd";
// Turn of the interstitial rotation, 1 or 2; default 1.
inline constexpr const char* AdCount = "Ad Count";
inline constexpr int AdCountDefault = 1;
inline constexpr const char* CBAdCount = "CB Ad count";
inline constexpr const char* LoadingBanner = "Loading Banner";
inline constexpr const char* Whale = "Whale";
// Number of the next developer screenshot; default 1.
inline constexpr const char* ImgNum = "Img Num";
inline constexpr int ImgNumDefault = 1;

// "Whale Unlocked1" for k = 1 (the whale with index 0), up to k = 3.
inline std::string WhaleUnlocked(int k) {
  return "Whale Unlocked" + std::to_string(k);
}

}  // namespace PrefKeys
