// The game's scenes and object templates, each built by its own file and registered by name at
// start-up (GameScenes.cpp). The boot scene opens the main menu after three seconds; most other
// changes of scene go through "LoadingScene".
#pragma once

class GameObject;
class World;

// Scenes.
void BuildBootScene(World& world);
void BuildLoadingScene(World& world);         // "LoadingScene"
void BuildMainMenuScene(World& world);        // "MainMenu"
void BuildModeSelectionScene(World& world);   // "ModeSelectionScene"
void BuildSelectionScene(World& world);       // "SelectionScene"
void BuildLevelSelectionScene(World& world);  // "LevelSelection"
// "Level": one scene for every level.
void BuildLevelScene(World& world);

// Object templates; each returns the new instance.
GameObject* BuildBloodTemplate(World& world);
// "Prefabs/AdsManager", configured from this settings file in the data folder.
inline constexpr const char* kAdsSettingsFile = "ads.cfg";
GameObject* BuildAdsManagerTemplate(World& world);
GameObject* BuildMusicTemplate(World& world);  // "Prefabs/Music"
