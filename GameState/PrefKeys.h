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

// The player's controls (ControlSettings reads them; a value out of range reads as the default).
// 1 = the joystick on the right and the move button on the left; default 0.
inline constexpr const char* LeftHanded = "LeftHanded";
// Turn rate: 0 low, 1 normal, 2 high; default 1.
inline constexpr const char* Steering = "Steering";
// 1 = up on the stick dives; default 0.
inline constexpr const char* InvertRise = "InvertRise";
// 1 = the hand feels eating and the end of a level, 0 = no vibration; default 1.
inline constexpr const char* Vibration = "Vibration";

// "Whale Unlocked1" for k = 1 (the whale with index 0), up to k = 3.
inline std::string WhaleUnlocked(int k) {
  return "Whale Unlocked" + std::to_string(k);
}

}  // namespace PrefKeys
