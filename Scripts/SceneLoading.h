// Leaving a screen through the loading screen: the target's name goes into the game state's
// SceneToLoad and "LoadingScene" is loaded, which shows its banner and then opens the target.
// Until the game has a loading screen the target is loaded straight away; a target the game
// does not have is logged once by the world and the player stays where they are.
#pragma once

#include <string>

class World;

namespace SceneLoading {

// SceneToLoad := `target`, then "LoadingScene" (or, without one, `target` itself) at the end of
// this frame.
void LoadThroughLoadingScene(World& world, const std::string& target);

}  // namespace SceneLoading
