// The boot scene, until the menus exist: the game's name on the sea's colour for three seconds
// while the models and pictures are made, then the level (level 9 unless a script chose
// another).
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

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
  GameObject* boot = w.CreateObject("Boot");
  auto* open = boot->AddComponent<OpenAfter>();
  open->scene = "Level";
  w.CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0.03f, 0.22f, 0.34f, 1};
  // Everything the game draws is made here, behind the title, so that no level load pays for it.
  LoadLevelAssets(w);
  LoadInterfaceAssets(w);
  const MenuAssets& menu = LoadMenuAssets(w);
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* title = SceneKit::UiElement(w, "Title", &canvas->transform(), {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {0, 40}, {800, 120});
  SceneKit::AddText(title, "WHALE", 96, Color{1.0f, 0.84f, 0.25f, 1});
  GameObject* line = SceneKit::UiElement(w, "Loading", &canvas->transform(), {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0, -60}, {800, 50});
  SceneKit::AddText(line, "Loading...", 30, Color::white());
  SceneKit::AddImage(SceneKit::UiElement(w, "Icon", &canvas->transform(), {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {0, -140}, {90, 90}),
                     menu.emblem);
}
