// The whale selection "SelectionScene". Three whales, child i of `whales` being whale i: its own
// button selects it once it is unlocked; its child 0 is the unlocked view, whose child 0 is the
// selection marker; its child 1 is the locked view with the unlock button. Whale 0 is free and
// unlocked every time the screen opens; whales 1 and 2 cost 1940 and 2800 coins, bought once
// ("Whale Unlocked2", "Whale Unlocked3"). Short of coins, the unlock button offers a rewarded
// video worth 100 coins instead. Play keeps the shown whale ("Whale", selectedWhale) and goes on
// through the loading screen: straight into the level in free mode, to the level selection
// otherwise. Back, and the back key, return to the main menu without keeping a new selection.
//
// The balance is shown with thousands separators ("n0") and written to the store at once on
// every purchase (in the same commit as the whale it buys) and reward, held at the largest int.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class AudioClip;
class GameObject;
class Sfx;
class Text;
class Transform;

class SelectionScene : public Component {
 public:
  static constexpr int kRewardCoins = 100;

  Transform* whales = nullptr;
  GameObject* sharkUnlocked = nullptr;
  Text* coins = nullptr;
  GameObject* watchVideoDialog = nullptr;
  GameObject* unlockDialog = nullptr;
  AudioClip* unlockSound = nullptr;
  Sfx* sfx = nullptr;
  AudioClip* rewardSound = nullptr;

  void Start() override;
  void Update() override;

  void SelectWhale(int i);
  void UnlockSharkClicked(int i);
  void UnlockShark();
  void FreeCoinsClicked();
  void WatchVideoClicked();
  void GiveReward();
  void PlayClicked();
  void BackClicked();

  int selected() const { return selectedSharkNum; }
  int price(int i) const { return prices[static_cast<size_t>(i)]; }

  const MethodTable& Methods() const override;

 private:
  // Whale i's entry: its button enabled, the unlocked view on, the locked view off.
  void ShowUnlocked(int i);
  void ShowCoins();
  GameObject* Entry(int i) const;
  GameObject* Marker(int i) const;

  Vector3 initialPos;  // declared in the design; nothing uses it
  int selectedSharkNum = 0;
  int sharkToUnlock = 0;
  std::array<int, 3> prices{0, 1940, 2800};
};
