/*
 * Start settles the outcome at once, storing the progress and filling in the texts, and leaves the
 * visible part to coroutines that wait. ShowDialog brings in the panel and later asks for the
 * interstitial, while ShowRateDialog may then replace the whole screen. The button handlers share
 * LeaveLevel, which clears the static outcome flags before another scene loads. The dialog, texts,
 * sound source and ad coordinator are each checked for null where this code uses them directly.
 */
#include "Scripts/LevelCompleteScript.h"

#include <string>
#include <utility>
#include <vector>

#include "AdsScripts/AdsManager.h"
#include "GameState/Coins.h"
#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/SceneLoading.h"
#include "Scripts/Vibration.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Text.h"

namespace {
void SetActiveIfSet(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

void LevelCompleteScript::Start() {
  Prefs& prefs = world().Get<Prefs>();
  const int level = Constansts::levelNum;
  Constansts::isLevelComplete = true;
  Vibration::Long(world());
  dialogSound = GetComponent<AudioSource>();
  // The source is silenced through its volume, so the in-sound sequence can still run unchanged.
  if (prefs.GetInt(PrefKeys::Mfx, 0) == 1 && dialogSound) dialogSound->volume = 0;
  buttonSound = DialogTransition::FindButtonSound(world());
  if (dialog) menu = dialog->transform().Find("Menu");
  if (levelText) levelText->text = "Level " + std::to_string(level);

  // The reward, the completion flag and the unlock are stored in one commit: a game killed
  // in between must never keep the coins and lose the next level, or the other way round.
  const int balance =
      Coins::Add(prefs.GetInt(PrefKeys::Coins, 0), LevelsData().GetLevelCoins(level - 1));
  // Levels count from 1 but the coin table is asked with level - 1, so level 3 reads entry 2. The
  // same balance is stored here and shown below.
  std::vector<std::pair<std::string, int>> progress{{PrefKeys::Coins, balance},
                                                    {PrefKeys::FirstTimeGamePlayAd, 1}};
  // The unlock is added only when it raises the stored value: finishing level 3 with 3 unlocked
  // stores 4, while replaying it with 7 unlocked leaves 7 alone.
  if (prefs.GetInt(PrefKeys::UnlockedLevels, PrefKeys::UnlockedLevelsDefault) < level + 1)
    progress.emplace_back(PrefKeys::UnlockedLevels, level + 1);
  prefs.SetInts(progress);
  if (coinsText) coinsText->text = std::to_string(balance);

  StartCoroutine(ShowDialog(kShowDelay));
  // ShowDialog has already been started, but it first uses this pointer after its waits. LogEvent
  // at the end of Start needs it straight away.
  adsManager = AdsManager::Find(world());
  // Level 4 can bring up the rate dialog, level 5 cannot; a DidRate value other than 0 rules it
  // out for good.
  if (prefs.GetInt(PrefKeys::DidRate, 0) == 0 && level % 2 == 0) StartCoroutine(ShowRateDialog());
  LogEvent("Level " + std::to_string(level) + " Completed");
}

Coroutine LevelCompleteScript::ShowDialog(float delay) {
  co_await WaitForSeconds(delay);
  SetActiveIfSet(levelCompletePopup, false);
  SetActiveIfSet(bg, true);
  SetActiveIfSet(gameUI, false);
  kTransition.SlideIn(dialog);
  StartCoroutine(PlayDialogSound());
  // This wait starts after the first one, so the request comes 2.5 + 1 = 3.5 s after Start, ahead
  // of the rate dialog at 4 s.
  co_await WaitForSeconds(kInterstitialDelay);
  if (adsManager) adsManager->ShowAdmobInterstitial();
}

Coroutine LevelCompleteScript::ShowRateDialog() {
  co_await WaitForSeconds(kRateDelay);
  SetActiveIfSet(rateDialog, true);
  gameObject().SetActive(false);
}

// Not a coroutine itself: it passes on the one InSound creates, so dialogSound must be set before
// this is called.
Coroutine LevelCompleteScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

void LevelCompleteScript::LogEvent(const std::string& text) {
  if (adsManager) adsManager->LogEvent(text);
}

// The flags are static and outlive the scene. Left set, they would make the next level count as
// already over, and its pause menu would not open.
void LevelCompleteScript::LeaveLevel() {
  DialogTransition::Click(world(), buttonSound);
  Constansts::isLevelComplete = false;
  Constansts::isLevelFail = false;
}

void LevelCompleteScript::NextLevelClicked() {
  LeaveLevel();
  // Raised before the log and the load, so both the event and the scenes that follow see the new
  // level number.
  ++Constansts::levelNum;
  LogEvent("Playing Level " + std::to_string(Constansts::levelNum));
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::SelectionScene);
}

void LevelCompleteScript::RestartClicked() {
  LeaveLevel();
  LogEvent("Level " + std::to_string(Constansts::levelNum) + " Restart");
  SceneLoading::LoadThroughLoadingScene(world(), world().sceneName());
}

void LevelCompleteScript::MainMenuClicked() {
  LeaveLevel();
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::MainMenu);
}

void LevelCompleteScript::LevelsClicked() {
  LeaveLevel();
  // The level list is loaded directly, whereas the other three buttons pass through the loading
  // scene.
  world().LoadScene(SceneNames::LevelSelection);
}

void LevelCompleteScript::DisMissAnimation() {
  // menu stays null when there is no panel or it has no "Menu" child, and then there is nothing to
  // move.
  if (!menu) return;
  Tweener& tweener = world().Get<Tweener>();
  for (int i = 0; i < menu->childCount(); ++i) {
    Transform* child = menu->GetChild(i);
    // The tween is cancelled first, since one still running could move the button away again. Only
    // x is set; y and z keep their values.
    tweener.Cancel(&child->gameObject());
    child->localPosition.x = kDismissedX;
  }
}

const MethodTable& LevelCompleteScript::Methods() const {
  static const MethodTable table{
      Method("NextLevelClicked", &LevelCompleteScript::NextLevelClicked),
      Method("RestartClicked", &LevelCompleteScript::RestartClicked),
      Method("MainMenuClicked", &LevelCompleteScript::MainMenuClicked),
      Method("LevelsClicked", &LevelCompleteScript::LevelsClicked),
      Method("DisMissAnimation", &LevelCompleteScript::DisMissAnimation)};
  return table;
}
