// The scene "ModeSelectionScene": two cards, the career ("CAREER", ten levels) and free mode
// ("FREE MODE"), over the backdrop "SceneBg"; the back button in the top left corner and a
// promoted title's banner along the bottom. The free-mode card's picture is the preview
// "FreeMode", which plays the free-mode level's pictures with the card's picture as its cover
// and fades the backdrop while it plays.
#include "Scripts/GameLinks.h"
#include "Scripts/ModeSelectionScript.h"
#include "assets/InterfaceAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FreeModePreview.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuScenery.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

namespace {

constexpr Vector2 kPictureSize{384, 256};

// A mode's card: a framed picture area that is the button, its name and a line under it; the
// returned element is the picture area (384 × 256, at the top of the card).
GameObject* ModeCard(World& w, const InterfaceAssets& ui, Transform* parent,
                     const std::string& name, float x, const std::string& title,
                     const std::string& line, Component* target, const std::string& handler) {
  ButtonSpec frame;
  frame.picture = ui.panel;
  frame.tint = Palette::kPanel;
  KitButton card =
      AddButton(w, name, parent, {Anchor::kCentre, Anchor::kCentre, {x, 10}, {430, 380}}, frame,
                target, handler);
  Transform* c = &card.object->transform();
  AddText(UiElement(w, "Title", c, Anchor::kBottom, Anchor::kBottom, {0, 48}, {400, 50}), title,
          FontSize::kDialogTitle, Palette::kGold);
  AddText(UiElement(w, "Line", c, Anchor::kBottom, Anchor::kBottom, {0, 16}, {400, 32}), line,
          FontSize::kCaption, Palette::kInk);
  return UiElement(w, "Picture", c, Anchor::kTop, Anchor::kTop, {0, -24}, kPictureSize);
}

}  // namespace

void BuildModeSelectionScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, MenuKit::Backdrop::Plain);
  BuildSceneBackdrop(w, screen.ui);

  GameObject* holder = w.CreateObject("ModeSelection");
  auto* script = holder->AddComponent<ModeSelectionScript>();
  script->sfx = MenuKit::AddSoundManager(holder, screen);

  MenuKit::AddScreenTitle(w, screen.ui, "CHOOSE A MODE");
  MenuKit::AddBackButton(w, menu, screen.ui, script);
  GameObject* career = ModeCard(w, ui, screen.ui, "CareerButton", -240, "CAREER",
                                "Ten levels, one goal each", script, "ChallengesClicked");
  AddImage(career, menu.careerCard)->raycastTarget = false;
  GameObject* free = ModeCard(w, ui, screen.ui, "FreeModeButton", 240, "FREE MODE",
                              "Swim and eat as you like", script, "FreeModeClicked");
  // The preview's cover is the card's own picture; its name is already under the card.
  FreeModePreview preview =
      BuildFreeModePreview(w, &free->transform(), Anchor::kCentre, {0, 0}, kPictureSize);
  preview.cover->GetComponent<Image>()->sprite = LoadMenuCards(w).freeModeCard;
  for (int i = 0; i < preview.cover->transform().childCount(); ++i)
    preview.cover->transform().GetChild(i)->gameObject().SetActive(false);

  const GameLinks& links = GameLinks::Get(w);
  KitButton banner = MenuKit::AddPictureButton(
      w, "BannerAd", screen.ui, {Anchor::kBottom, Anchor::kBottom, {0, 14}, {400, 100}},
      LoadMenuBanners(w).banners[0], script, "BannerAdClicked");
  script->bannerAd = banner.object;
  script->bannerPackage = links.promotedPackages.empty() ? "" : links.promotedPackages.front();
}
