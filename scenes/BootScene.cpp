#include "assets/GameContent.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"

void RegisterScenes(World& world) {
  // The boot scene makes the game's models and pictures once, so that no level pays for them.
  world.RegisterScene(kBootScene, [](World& w) {
    w.CreateObject("Boot");
    LoadGameAssets(w);
  });
  RegisterLevelScene(world);
}
