// The game's scenes and object templates, each built by its own file and registered by name at
// start-up (GameScenes.cpp). The boot scene is a stand-in until the menus are built: it shows
// the game's name and opens the level after three seconds.
#pragma once

class GameObject;
class World;

inline constexpr const char* kBootScene = "Boot";

// Scenes.
void BuildBootScene(World& world);
// "Level": one scene for every level.
void BuildLevelScene(World& world);

// Object templates; each returns the new instance.
GameObject* BuildBloodTemplate(World& world);
// "Prefabs/AdsManager", configured from this settings file in the data folder.
inline constexpr const char* kAdsSettingsFile = "ads.cfg";
GameObject* BuildAdsManagerTemplate(World& world);
