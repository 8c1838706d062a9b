// The game's scenes, registered by name. The boot scene is a stand-in until the menus are
// built: it shows the game's name and opens the level after three seconds.
#pragma once

class World;

inline constexpr const char* kBootScene = "Boot";

void RegisterScenes(World& world);
// The level scene "Level"; one scene for every level.
void RegisterLevelScene(World& world);
