/*
 * Stores the target before choosing which scene to load, so SceneToLoad is set with or without a
 * loading screen.
 */
#include "Scripts/SceneLoading.h"

#include "GameState/Constansts.h"
#include "GameState/SceneNames.h"
#include "platform/core/World.h"

namespace SceneLoading {

void LoadThroughLoadingScene(World& world, const std::string& target) {
  Constansts::SceneToLoad = target;
  world.LoadScene(world.HasScene(SceneNames::LoadingScene) ? SceneNames::LoadingScene : target);
}

}  // namespace SceneLoading
