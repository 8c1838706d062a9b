// The scene "SelectionScene": the chosen whale swimming in place in the middle of the screen,
// seen from the side, and the three whales' cards along the bottom. A card's picture shows its
// whale in its skin; while the whale is locked a veil covers it with the price and an unlock
// button; the selected card wears a gold frame. The coin balance and the free-coins button sit in
// the top right corner, back in the top left, play in the bottom right. The unlock and
// watch-video dialogs and the "WHALE UNLOCKED!" pop-up wait above everything.
#include <array>
#include <string>

#include "Scripts/SelectionScene.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/math/NumberFormat.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuKit.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

namespace {

const char* const kWhaleNames[3] = {"HUMPBACK", "ORCA", "BELUGA"};

// Dresses the showcase whale in the skin of whichever whale's selection mark is on.
class ShowSelectedWhale : public Component {
 public:
  std::array<GameObject*, 3> markers{};
  std::array<Material*, 3> skins{};
  SkinnedMeshRenderer* body = nullptr;

  void LateUpdate() override {
    for (size_t i = 0; i < markers.size(); ++i)
      if (markers[i] && markers[i]->activeInHierarchy()) body->material = skins[i];
  }
};

// The whale in the middle of the screen, side on with its snout to the right, turned a little
// towards the viewer and seen slightly from above so that the flippers and fluke show their
// width.
ShowSelectedWhale* BuildShowcase(World& w) {
  const LevelAssets& level = LoadLevelAssets(w);
  GameObject* whale = w.CreateObject("ShowcaseWhale");
  whale->transform().localPosition = {0, 0.55f, 11.5f};
  whale->transform().SetLocalEulerAngles({0, 78, -30});
  auto* show = whale->AddComponent<ShowSelectedWhale>();
  show->body = whale->AddComponent<SkinnedMeshRenderer>();
  show->body->sharedMesh = level.whale;
  for (int i = 0; i < 3; ++i) {
    show->skins[i] = SharedMaterial(w, "WhaleSkin" + std::to_string(i), "Lit", Color::white());
    show->skins[i]->mainTexture = level.whaleSkins[i];
  }
  show->body->material = show->skins[0];
  whale->AddComponent<Animator>()->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.05f, 0.9f));
  return show;
}

// Whale i's card: the entry (its button selects the whale) with child 0 the unlocked view
// (child 0: the selection frame), child 1 the locked view (veil, lock, price, unlock button).
GameObject* WhaleEntry(World& w, const InterfaceAssets& ui, const MenuAssets& menu,
                       Transform* parent, int i, float x, int price, SelectionScene* screen) {
  ButtonSpec card;
  card.picture = LoadMenuCards(w).whaleCards[i];
  KitButton entry = AddButton(w, "Whale" + std::to_string(i), parent,
                              {Anchor::kBottom, Anchor::kBottom, {x, 64}, {320, 160}}, card, screen,
                              "SelectWhale", i);
  Transform* e = &entry.object->transform();
  GameObject* unlocked = UiFill(w, "Unlocked", e);
  GameObject* marker = UiElement(w, "Selected", &unlocked->transform(), Anchor::kCentre,
                                 Anchor::kCentre, {0, 0}, {352, 192});
  AddImage(marker, menu.selectedFrame)->raycastTarget = false;
  marker->SetActive(false);

  GameObject* locked = UiFill(w, "Locked", e);
  AddImage(locked, ui.panel, Palette::kVeil)->raycastTarget = false;
  Transform* l = &locked->transform();
  AddImage(UiElement(w, "Lock", l, Anchor::kTopLeft, Anchor::kTopLeft, {14, -12}, {56, 56}),
           menu.lock)
      ->raycastTarget = false;
  GameObject* priceTag = UiElement(w, "Price", l, Anchor::kTop, Anchor::kTop, {30, -20}, {200, 44});
  AddImage(UiElement(w, "CoinIcon", &priceTag->transform(), Anchor::kLeft, Anchor::kLeft, {0, 0},
                     {40, 40}),
           ui.coinIcon)
      ->raycastTarget = false;
  AddText(UiElement(w, "PriceText", &priceTag->transform(), Anchor::kLeft, Anchor::kLeft, {48, 0},
                    {150, 44}),
          NumberFormat::Thousands(price, w.application.locale), FontSize::kCounter, Palette::kGold,
          TextAnchor::MiddleLeft);
  ButtonSpec unlock;
  unlock.picture = ui.button;
  unlock.label = "UNLOCK";
  unlock.labelSize = FontSize::kCaption;
  AddButton(w, "UnlockButton", l, {Anchor::kBottom, Anchor::kBottom, {0, 14}, {180, 60}}, unlock,
            screen, "UnlockSharkClicked", i);

  AddText(UiElement(w, "Name", e, Anchor::kTop, Anchor::kBottom, {0, 6}, {300, 36}), kWhaleNames[i],
          FontSize::kCaption, Palette::kInk);
  if (i == 0) {
    locked->SetActive(false);
  } else {
    unlocked->SetActive(false);
    entry.button->SetEnabled(false);
  }
  return marker;
}

}  // namespace

void BuildSelectionScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, MenuKit::Backdrop::Sea);
  ShowSelectedWhale* showcase = BuildShowcase(w);

  GameObject* holder = w.CreateObject("Selection");
  auto* script = holder->AddComponent<SelectionScene>();
  Sfx* sfx = MenuKit::AddSoundManager(holder, screen);

  MenuKit::AddScreenTitle(w, screen.ui, "CHOOSE YOUR WHALE");
  MenuKit::AddBackButton(w, menu, screen.ui, script);

  HudBar coins = AddHudBar(w, ui, "Coins", screen.ui, Anchor::kTopRight, {-120, -28}, kCounterBar,
                           ui.coinIcon, "0");
  MenuKit::AddPictureButton(w, "FreeCoinsButton", screen.ui,
                            {Anchor::kTopRight, Anchor::kTopRight, {-24, -16}, {80, 80}},
                            menu.video, script, "FreeCoinsClicked", "FREE COINS");

  GameObject* whales =
      UiElement(w, "Whales", screen.ui, Anchor::kBottom, Anchor::kBottom, {-90, 0}, {1040, 260});
  for (int i = 0; i < 3; ++i)
    showcase->markers[i] = WhaleEntry(w, ui, menu, &whales->transform(), i, (i - 1) * 350.0f,
                                      script->price(i), script);
  MenuKit::AddPictureButton(w, "PlayButton", screen.ui,
                            {Anchor::kBottomRight, Anchor::kBottomRight, {-30, 90}, {150, 150}},
                            menu.play, script, "PlayClicked", "PLAY");

  MenuKit::ChoiceDialog unlock =
      MenuKit::AddChoiceDialog(w, ui, "UnlockDialog", screen.ui, "UNLOCK WHALE",
                               "Spend your coins on this whale?", "UNLOCK", "CANCEL");
  unlock.yes.button->onClick.AddListener(script, "UnlockShark");
  unlock.no.button->onClick.AddSetActive(unlock.frame.root, false);
  MenuKit::ChoiceDialog video = MenuKit::AddChoiceDialog(
      w, ui, "WatchVideoDialog", screen.ui, "FREE COINS",
      "Not enough coins yet. Watch a video for 100 coins?", "WATCH", "NO THANKS");
  video.yes.button->onClick.AddListener(script, "WatchVideoClicked");
  video.no.button->onClick.AddSetActive(video.frame.root, false);

  GameObject* popup = UiElement(w, "SharkUnlocked", screen.ui, Anchor::kCentre, Anchor::kCentre,
                                {0, 120}, {520, 150});
  AddImage(popup, ui.panel, Palette::kPanel)->raycastTarget = false;
  AddImage(
      UiElement(w, "Star", &popup->transform(), Anchor::kLeft, Anchor::kLeft, {24, 0}, {90, 90}),
      ui.star)
      ->raycastTarget = false;
  AddText(UiElement(w, "Text", &popup->transform(), Anchor::kCentre, Anchor::kCentre, {50, 0},
                    {380, 80}),
          "WHALE UNLOCKED!", FontSize::kDialogTitle, Palette::kGold);
  popup->SetActive(false);

  script->whales = &whales->transform();
  script->sharkUnlocked = popup;
  script->coins = coins.label;
  script->watchVideoDialog = video.frame.root;
  script->unlockDialog = unlock.frame.root;
  script->unlockSound = SoundClip(w, Sound::Fanfare);
  script->rewardSound = SoundClip(w, Sound::Coin);
  script->sfx = sfx;
}
