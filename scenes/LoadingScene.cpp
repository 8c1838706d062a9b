// The scene "LoadingScene": "LOADING..." over the sea and, below it, the banner of one of the
// promoted titles; two seconds later the scene that SceneToLoad names.
#include "Scripts/GameLinks.h"
#include "Scripts/LoadingScript.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuKit.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

void BuildLoadingScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const MenuBanners& banners = LoadMenuBanners(w);
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, MenuKit::Backdrop::Sea);
  auto* loading = screen.canvas->AddComponent<LoadingScript>();
  AddImage(UiElement(w, "Title", screen.ui, Anchor::kCentre, Anchor::kCentre, {0, 170}, {420, 116}),
           menu.title)
      ->preserveAspect = true;
  AddText(
      UiElement(w, "LoadingText", screen.ui, Anchor::kCentre, Anchor::kCentre, {0, 60}, {600, 60}),
      "LOADING...", FontSize::kDialogTitle, Palette::kInk);

  KitButton banner = MenuKit::AddPictureButton(
      w, "Banner", screen.ui, {Anchor::kBottom, Anchor::kBottom, {0, 56}, {640, 160}},
      banners.banners[0], loading, "BannerClicked");
  loading->banner = banner.image;
  for (const Sprite* s : banners.banners) loading->bannerSprites.push_back(s);
  loading->links = GameLinks::Get(w).promotedPackages;
}
