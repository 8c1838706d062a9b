// The scene "ModeSelectionScene": two cards, the career ("CAREER", ten levels) and free mode
// ("FREE MODE"), over the backdrop "SceneBg"; the back button in the top left corner and a
// promoted title's banner along the bottom. The free-mode card's picture is the element
// "FreeMode" with its cover "Bg", ready to play a preview clip.
#include "Scripts/GameLinks.h"
#include "Scripts/ModeSelectionScript.h"
#include "assets/InterfaceAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuKit.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

namespace {

// A mode's card: a framed picture that is the button, its name and a line under it. The picture
// sits in the child `pictureName` (with the cover "Bg" below it when `cover` is set).
GameObject* ModeCard(World& w, const InterfaceAssets& ui, Transform* parent,
                     const std::string& name, float x, const Sprite* picture,
                     const std::string& pictureName, bool cover, const std::string& title,
                     const std::string& line, Component* target, const std::string& handler) {
  ButtonSpec frame;
  frame.picture = ui.panel;
  frame.tint = Palette::kPanel;
  KitButton card =
      AddButton(w, name, parent, {Anchor::kCentre, Anchor::kCentre, {x, 10}, {430, 380}}, frame,
                target, handler);
  Transform* c = &card.object->transform();
  GameObject* art = UiElement(w, pictureName, c, Anchor::kTop, Anchor::kTop, {0, -24}, {384, 256});
  if (cover) {
    GameObject* bg = UiFill(w, "Bg", &art->transform());
    AddImage(bg, picture);
  } else {
    AddImage(art, picture);
  }
  AddText(UiElement(w, "Title", c, Anchor::kBottom, Anchor::kBottom, {0, 48}, {400, 50}), title,
          FontSize::kDialogTitle, Palette::kGold);
  AddText(UiElement(w, "Line", c, Anchor::kBottom, Anchor::kBottom, {0, 16}, {400, 32}), line,
          FontSize::kCaption, Palette::kInk);
  return card.object;
}

}  // namespace

void BuildModeSelectionScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, false);
  AddImage(UiFill(w, "SceneBg", screen.ui), menu.backdrop);

  GameObject* holder = w.CreateObject("ModeSelection");
  auto* script = holder->AddComponent<ModeSelectionScript>();
  Sfx* sfx = MenuKit::AddSoundManager(holder, screen);
  script->sfx = sfx;

  MenuKit::AddScreenTitle(w, screen.ui, "CHOOSE A MODE");
  MenuKit::AddBackButton(w, menu, screen.ui, script);
  ModeCard(w, ui, screen.ui, "CareerButton", -240, menu.careerCard, "Career", false, "CAREER",
           "Ten levels, one goal each", script, "ChallengesClicked");
  ModeCard(w, ui, screen.ui, "FreeModeButton", 240, menu.freeModeCard, "FreeMode", true,
           "FREE MODE", "Swim and eat as you like", script, "FreeModeClicked");

  const GameLinks& links = GameLinks::Get(w);
  KitButton banner = MenuKit::AddPictureButton(
      w, "BannerAd", screen.ui, {Anchor::kBottom, Anchor::kBottom, {0, 14}, {400, 100}},
      menu.banners[0], script, "BannerAdClicked");
  script->bannerAd = banner.object;
  script->bannerPackage = links.promotedPackages.empty() ? "" : links.promotedPackages.front();
}
