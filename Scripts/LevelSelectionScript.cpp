/*
 * Turns the stored progress into lock and star icons and a tap into a scene change. Awake finds
 * the ad coordinator early enough to ask for the banner, and Start looks it up again before
 * logging the opening. A level button runs LevelClicked, which puts the number into the shared
 * game state and hands over to PlayClicked; PlayClicked can also be called by name on its own and
 * then starts whatever number that state holds.
 */
#include "Scripts/LevelSelectionScript.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/MusicObject.h"
#include "Scripts/SceneLoading.h"
#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

void LevelSelectionScript::FindAdsManager() {
  adsManager = AdsManager::Find(world());
}

void LevelSelectionScript::Awake() {
  FindAdsManager();
  if (adsManager) adsManager->ShowBanner(1);
}

void LevelSelectionScript::Start() {
  World& w = world();
  Prefs& prefs = w.Get<Prefs>();
  // Without a button container the count is 0, so the loop is skipped and the rest of the setup
  // still runs.
  const int count = levels ? levels->childCount() : 0;
  for (int i = 0; i < count; ++i) {
    Transform* button = levels->GetChild(i);
    auto unlocked = [&] {
      return prefs.GetInt(PrefKeys::UnlockedLevels, PrefKeys::UnlockedLevelsDefault);
    };
    // With 3 levels unlocked, the locks come off i = 0, 1 and 2 (3 - 1 >= i), and the stars go
    // from i = 2 on (3 - 2 < i), so the newest unlocked level shows neither.
    if (unlocked() - 1 >= i)
      if (Transform* lock = button->Find("Lock")) lock->gameObject().SetActive(false);
    if (unlocked() - 2 < i)
      if (Transform* star = button->Find("Star")) star->gameObject().SetActive(false);
  }
  FindAdsManager();
  // The flag is tested but not cleared here, so reopening this screen while it is still set asks
  // again until the player has rated.
  if (prefs.GetInt(PrefKeys::DidRate, 0) == 0 && Constansts::isFromGamePlay)
    StartCoroutine(ShowRateDialog());
  // The search by tag keeps a second music object from being made when one is already there; a
  // stored 0 means music is on.
  if (!w.FindWithTag(MusicObject::kTag) && prefs.GetInt(PrefKeys::Mfx, 0) == 0)
    MusicObject::Create(w);
  prefs.SetInt(PrefKeys::RateCount, prefs.GetInt(PrefKeys::RateCount, 0) + 1);
  if (adsManager) adsManager->LogEvent("LevelSelection");
}

Coroutine LevelSelectionScript::ShowRateDialog() {
  co_await WaitForSeconds(kRateDelay);
  if (rateDialog) rateDialog->SetActive(true);
}

void LevelSelectionScript::ButtonClick() {
  if (buttonSound && Sfx::EffectsOn(world().Get<Prefs>())) buttonSound->Play();
}

void LevelSelectionScript::LevelClicked(int levelNum) {
  // Must come before PlayClicked, which builds its log event from this number.
  Constansts::levelNum = levelNum;
  PlayClicked();
}

void LevelSelectionScript::PlayClicked() {
  ButtonClick();
  Constansts::adCount += 1;
  if (adsManager)
    adsManager->LogEvent("Level " + std::to_string(Constansts::levelNum) + " Clicked");
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::Level);
}

void LevelSelectionScript::BackClicked() {
  ButtonClick();
  world().LoadScene(SceneNames::MainMenu);
}

// Only plays the click; it closes no dialog itself.
void LevelSelectionScript::CancelClicked() {
  ButtonClick();
}

const MethodTable& LevelSelectionScript::Methods() const {
  static const MethodTable table{Method("LevelClicked", &LevelSelectionScript::LevelClicked),
                                 Method("PlayClicked", &LevelSelectionScript::PlayClicked),
                                 Method("BackClicked", &LevelSelectionScript::BackClicked),
                                 Method("CancelClicked", &LevelSelectionScript::CancelClicked)};
  return table;
}
