/*
 * Lays out the HUD once in Start and afterwards runs only when a pickup is reported. Each report
 * passes through one of the two count methods, which ignores it unless the level counts that kind,
 * raises the counter, redraws the label and then picks a route to completion. Both routes end in
 * OpenLevelComplete. Constansts::levelNum is read afresh at every free-mode test, so it must be
 * set before the scene starts and stay put while it runs.
 */
#include "Scripts/LevelScript.h"

#include <string>

#include "GameState/Coins.h"
#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "Scripts/HealthScript.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kBarShift = 62;  // one HUD bar's height

// The text is written before the label is toggled, so the enable effects start with the new number
// already in place.
void ShowCount(Text* label, int count) {
  if (!label) return;
  label->text = std::to_string(count);
  // Off and on again, so that the label's own enable effects (a pop) run for each count.
  label->gameObject().SetActive(false);
  label->gameObject().SetActive(true);
}

// The shift is relative, so successive calls add up; the bar's local z is reset to 0 each time.
void ShiftBar(GameObject* bar, float dy) {
  if (!bar) return;
  Vector3 p = bar->transform().localPosition;
  bar->transform().localPosition = Vector3(p.x, p.y + dy, 0);
}
}  // namespace

void LevelScript::Start() {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 at -O3 sees an overlap that cannot happen in these inlined std::string assignments.
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
  if (fishText) fishText->text = "0";
  if (coinsText) coinsText->text = "0";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  if (isFishEatLevel) {
    if (fishBar) fishBar->SetActive(true);
    if (envFish) envFish->SetActive(false);
    if (whaleFishDetector) whaleFishDetector->SetActive(false);
  }
  if (isCoinsCollectLevel && coinsBar) coinsBar->SetActive(true);
  if (!isFishEatLevel || isCoinsCollectLevel) {
    if (!LevelsData::IsFreeMode(Constansts::levelNum) && mapCamera) mapCamera->SetActive(true);
    // Both bars shown: the coin bar goes below the fish bar.
    if (isFishEatLevel && isCoinsCollectLevel) ShiftBar(coinsBar, -kBarShift);
  }
  // In free mode with both kinds counted, the coin bar has already gone down 62, so this brings it
  // back to its original height (-62 + 62 = 0) while the fish bar ends 62 higher.
  if (LevelsData::IsFreeMode(Constansts::levelNum)) {
    ShiftBar(coinsBar, kBarShift);
    ShiftBar(fishBar, kBarShift);
  }
}

void LevelScript::UpdateFishCount() {
  if (!isFishEatLevel) return;
  ++fishCount;
  ShowCount(fishText, fishCount);
  if (healthScript) healthScript->UpdateHealth(1);
  // With a target of 10 in a fish-only level, fish 9 goes to the combined test and fish 10 opens
  // the dialog directly. The direct route ignores numOfCoins, so a leftover coin target cannot
  // hold such a level up.
  if (fishCount < numOfFish || isCoinsCollectLevel)
    CheckForLevelComplete();
  else
    OpenLevelComplete();
}

void LevelScript::UpdateCoinsCount() {
  if (!isCoinsCollectLevel) return;
  ++coinsCount;
  ShowCount(coinsText, coinsCount);
  if (coinsCount < numOfCoins || isFishEatLevel)
    CheckForLevelComplete();
  else
    OpenLevelComplete();
  if (LevelsData::IsFreeMode(Constansts::levelNum)) {
    Prefs& prefs = world().Get<Prefs>();
    prefs.SetInt(PrefKeys::Coins, Coins::Add(prefs.GetInt(PrefKeys::Coins, 0), coinsCount));
  }
}

void LevelScript::CheckForLevelComplete() {
  // A target left at 0 counts as met from the start.
  if (!LevelsData::IsFreeMode(Constansts::levelNum) && coinsCount >= numOfCoins &&
      fishCount >= numOfFish)
    OpenLevelComplete();
}

void LevelScript::OpenLevelComplete() {
  if (levelCompleteDialog) levelCompleteDialog->SetActive(true);
}
