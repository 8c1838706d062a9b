// The boot scene, the first the game opens: the game's title over the sea while the models and
// pictures of every screen are made, then, three seconds after it opened, the main menu.
#include "Scripts/MainLoadingScene.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitLook.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

namespace {

// Makes the game's content in the boot scene's second frame, once the title has been drawn,
// so that no later screen pays for it.
class PrepareContent : public Component {
 public:
  void Update() override {
    if (++frames_ < 2) return;
    PaintInterfaceAssetsAhead(world());
    LoadLevelAssets(world());
    LoadInterfaceAssets(world());
    LoadLevelCaptions(world());
    LoadMenuAssets(world());
    LoadMenuBanners(world());
    LoadMenuCards(world());
    SetEnabled(false);
  }

 private:
  int frames_ = 0;
};

}  // namespace

void BuildBootScene(World& w) {
  GameObject* boot = w.CreateObject("Boot");
  boot->AddComponent<MainLoadingScene>();
  boot->AddComponent<PrepareContent>();
  w.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = Palette::kOpenSea;
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Transform* c = &canvas->transform();
  // The title is the one text drawn before the pictures exist.
  AddText(UiElement(w, "Title", c, Anchor::kCentre, Anchor::kCentre, {0, 40}, {800, 120}), "WHALE",
          FontSize::kHeadline, Palette::kGold);
  AddText(UiElement(w, "Loading", c, Anchor::kCentre, Anchor::kCentre, {0, -60}, {800, 50}),
          "Loading...", FontSize::kCounter, Palette::kInk);
}
