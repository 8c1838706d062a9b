// The game's scenes, registered by name. The boot scene is a placeholder until the menus are
// built: it shows nothing and stays.
#pragma once

class World;

inline constexpr const char* kBootScene = "Boot";

void RegisterScenes(World& world);
// The level scene "Level"; one scene for every level.
void RegisterLevelScene(World& world);
