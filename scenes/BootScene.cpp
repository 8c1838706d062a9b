#include "platform/core/World.h"
#include "scenes/Scenes.h"

void RegisterScenes(World& world) {
  world.RegisterScene(kBootScene, [](World& w) { w.CreateObject("Boot"); });
  RegisterLevelScene(world);
}
