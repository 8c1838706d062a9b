// The boot scene, until the menus exist: the game's name on the sea's colour for three seconds
// while the models and pictures are made, then the level (level 9 unless a script chose
// another). Standing in for the main menu, it also makes the run's ad coordinator.
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitLook.h"
#include "scenes/Scenes.h"

using namespace SceneKit;

namespace {

// Opens a scene after a wait of scaled time.
class OpenAfter : public Component {
 public:
  std::string scene;
  float seconds = 3;
  void Start() override { StartCoroutine(Open()); }

 private:
  Coroutine Open() {
    co_await WaitForSeconds(seconds);
    world().LoadScene(scene);
  }
};

}  // namespace

void BuildBootScene(World& w) {
  if (!w.Find("AdsManager")) {
    if (GameObject* ads = w.Instantiate("Prefabs/AdsManager")) {
      w.DontDestroyOnLoad(ads);
      ads->name = "AdsManager";
    }
  }
  GameObject* boot = w.CreateObject("Boot");
  auto* open = boot->AddComponent<OpenAfter>();
  open->scene = "Level";
  w.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = Palette::kOpenSea;
  // Everything the game draws is made here, behind the title, so that no level load pays for it.
  LoadLevelAssets(w);
  LoadInterfaceAssets(w);
  const MenuAssets& menu = LoadMenuAssets(w);
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Transform* c = &canvas->transform();
  AddText(UiElement(w, "Title", c, Anchor::kCentre, Anchor::kCentre, {0, 40}, {800, 120}), "WHALE",
          FontSize::kHeadline, Palette::kGold);
  AddText(UiElement(w, "Loading", c, Anchor::kCentre, Anchor::kCentre, {0, -60}, {800, 50}),
          "Loading...", FontSize::kCounter, Palette::kInk);
  AddImage(UiElement(w, "Icon", c, Anchor::kCentre, Anchor::kCentre, {0, -140}, {90, 90}),
           menu.emblem);
}
