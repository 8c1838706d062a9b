/*
 * Marks the chosen whale, sells locked ones and hands the choice on to the game. Two indices carry
 * state between clicks: selectedSharkNum is the whale marked on screen, and sharkToUnlock is set
 * by UnlockSharkClicked for the later UnlockShark. Balance and unlock flags live in Prefs; a
 * purchase or reward writes there first and then refreshes the display. Whales count from 0 but
 * their unlock keys from 1, so whale i belongs to WhaleUnlocked(i + 1).
 */
#include "Scripts/SelectionScene.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Coins.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/SceneLoading.h"
#include "Scripts/Sfx.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/NumberFormat.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void SelectionScene::Start() {
  Prefs& prefs = world().Get<Prefs>();
  // Written before the loop below reads the flags, so whale 0 shows as unlocked even with an empty
  // store.
  prefs.SetInt(PrefKeys::WhaleUnlocked(1), 1);
  selectedSharkNum = prefs.GetInt(PrefKeys::Whale, 0);
  // A stored whale this version does not have falls back to the free one.
  if (selectedSharkNum < 0 || selectedSharkNum >= static_cast<int>(prices.size()))
    selectedSharkNum = 0;
  SelectWhale(selectedSharkNum);
  ShowCoins();
  // k runs over the keys 1 to 3 and k - 1 over the entries 0 to 2; a whale still locked keeps the
  // look the scene gave it.
  for (int k = 1; k <= 3; ++k)
    if (prefs.GetInt(PrefKeys::WhaleUnlocked(k), 0) == 1) ShowUnlocked(k - 1);
}

void SelectionScene::Update() {
  if (world().Get<Input>().GetKeyDown("escape")) BackClicked();
}

// Gives nullptr when `whales` is not set or has no child i, so callers must check.
GameObject* SelectionScene::Entry(int i) const {
  if (!whales) return nullptr;
  Transform* t = whales->GetChild(i);
  return t ? &t->gameObject() : nullptr;
}

GameObject* SelectionScene::Marker(int i) const {
  GameObject* entry = Entry(i);
  Transform* unlocked = entry ? entry->transform().GetChild(0) : nullptr;
  Transform* marker = unlocked ? unlocked->GetChild(0) : nullptr;
  return marker ? &marker->gameObject() : nullptr;
}

// Changes the display only. The stored flag is the caller's part: Start has just read it,
// UnlockShark has just written it.
void SelectionScene::ShowUnlocked(int i) {
  GameObject* entry = Entry(i);
  if (!entry) return;
  if (Transform* locked = entry->transform().GetChild(1)) locked->gameObject().SetActive(false);
  if (Transform* unlocked = entry->transform().GetChild(0)) unlocked->gameObject().SetActive(true);
  if (Button* button = entry->GetComponent<Button>()) button->SetEnabled(true);
}

void SelectionScene::ShowCoins() {
  if (coins)
    coins->text = NumberFormat::Thousands(world().Get<Prefs>().GetInt(PrefKeys::Coins, 0),
                                          world().application.locale);
}

void SelectionScene::SelectWhale(int i) {
  // The old marker goes off before selectedSharkNum is overwritten, as that index is the only
  // record of which one is lit. Selecting the same whale again turns its marker off and on, so it
  // ends lit.
  if (GameObject* marker = Marker(selectedSharkNum)) marker->SetActive(false);
  selectedSharkNum = i;
  if (GameObject* marker = Marker(i)) marker->SetActive(true);
}

void SelectionScene::UnlockSharkClicked(int i) {
  if (sfx) sfx->PlayButtonSound();
  // UnlockShark indexes `prices` with sharkToUnlock unchecked and relies on this test: only an
  // index that passes it is stored.
  if (i < 0 || i >= static_cast<int>(prices.size())) return;
  sharkToUnlock = i;
  // An exact balance is enough: for whale 1, 1940 coins open the unlock dialog and 1939 the video
  // offer.
  const bool shortOfCoins = world().Get<Prefs>().GetInt(PrefKeys::Coins, 0) < prices[i];
  GameObject* dialog = shortOfCoins ? watchVideoDialog : unlockDialog;
  if (dialog) dialog->SetActive(true);
}

void SelectionScene::UnlockShark() {
  const int k = sharkToUnlock;
  if (sfx) sfx->PlaySoundEffect(unlockSound);
  if (sharkUnlocked) {
    sharkUnlocked->SetActive(true);
    Tweener& tweener = world().Get<Tweener>();
    tweener.Scale(sharkUnlocked, Vector3::one(), 0.35f)
        .SetFrom({0.6f, 0.6f, 0})
        .SetEase(Ease::OutBack);
    // Both tweens are started together, and the delay keeps them apart: growing ends at 0.35 s,
    // the full size holds until 0.75 s, and shrinking ends at 1.25 s.
    tweener.Scale(sharkUnlocked, Vector3::zero(), 0.5f).SetDelay(0.75f).SetEase(Ease::InBack);
  }
  if (unlockDialog) unlockDialog->SetActive(false);
  // Buying whale 1 with 2000 coins adds -1940, which leaves 60, and sets WhaleUnlocked(2).
  Prefs& prefs = world().Get<Prefs>();
  // The price and the whale in one commit: a game killed in between never keeps one without
  // the other.
  prefs.SetInts({{PrefKeys::Coins, Coins::Add(prefs.GetInt(PrefKeys::Coins, 0), -prices[k])},
                 {PrefKeys::WhaleUnlocked(k + 1), 1}});
  // ShowCoins reads the balance back from Prefs, so it has to follow the commit.
  ShowCoins();
  ShowUnlocked(k);
  // The new whale is selected at once, but becomes the stored choice only in PlayClicked.
  SelectWhale(k);
}

void SelectionScene::FreeCoinsClicked() {
  if (watchVideoDialog) watchVideoDialog->SetActive(true);
}

void SelectionScene::WatchVideoClicked() {
  if (sfx) sfx->PlayButtonSound();
  if (watchVideoDialog) watchVideoDialog->SetActive(false);
  // Without a manager no video is shown and no reward follows; the offer is closed either way.
  AdsManager* manager = AdsManager::Find(world());
  // The reward reaches this screen by name; the coordinator drops it if the screen has gone.
  if (manager) manager->ShowRewardedVideoAd(this, "GiveReward");
}

void SelectionScene::GiveReward() {
  if (sfx) sfx->PlaySoundEffect(rewardSound);
  // The balance is read when the reward arrives, not when the video was asked for.
  Prefs& prefs = world().Get<Prefs>();
  prefs.SetInt(PrefKeys::Coins, Coins::Add(prefs.GetInt(PrefKeys::Coins, 0), kRewardCoins));
  ShowCoins();
}

void SelectionScene::PlayClicked() {
  if (sfx) sfx->PlayButtonSound();
  world().Get<Prefs>().SetInt(PrefKeys::Whale, selectedSharkNum);
  Constansts::selectedWhale = selectedSharkNum;
  // A levelNum of 11 leads straight to the level; another value, such as 3, leads to the level
  // selection.
  SceneLoading::LoadThroughLoadingScene(
      world(), Constansts::levelNum == 11 ? SceneNames::Level : SceneNames::LevelSelection);
}

void SelectionScene::BackClicked() {
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::MainMenu);
}

const MethodTable& SelectionScene::Methods() const {
  // "GiveReward" must stay listed under this name, because WatchVideoClicked passes it as a
  // string.
  static const MethodTable table{Method("SelectWhale", &SelectionScene::SelectWhale),
                                 Method("UnlockSharkClicked", &SelectionScene::UnlockSharkClicked),
                                 Method("UnlockShark", &SelectionScene::UnlockShark),
                                 Method("FreeCoinsClicked", &SelectionScene::FreeCoinsClicked),
                                 Method("WatchVideoClicked", &SelectionScene::WatchVideoClicked),
                                 Method("GiveReward", &SelectionScene::GiveReward),
                                 Method("PlayClicked", &SelectionScene::PlayClicked),
                                 Method("BackClicked", &SelectionScene::BackClicked)};
  return table;
}
