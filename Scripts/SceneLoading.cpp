/*
 * Stores the target before asking for the load, because the loading scene takes its destination
 * from SceneToLoad.
 */
#include "Scripts/SceneLoading.h"

#include "Scripts/Constansts.h"
#include "platform/core/World.h"

namespace SceneLoading {

void LoadThroughLoadingScene(World& world, const std::string& target) {
  Constansts::SceneToLoad = target;
  world.LoadScene(world.HasScene(kLoadingScene) ? kLoadingScene : target);
}

}  // namespace SceneLoading
