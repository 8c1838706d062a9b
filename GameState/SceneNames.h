// Every scene's name, written once: the screens load each other by these names, the game
// registers its scenes under them, and the ad code tells the loading screen apart by one.
#pragma once

namespace SceneNames {

// The game starts here; it opens the main menu after three seconds.
inline constexpr const char* Boot = "Boot";
// The waypoint of most scene changes: it shows a banner, then loads the game state's SceneToLoad.
inline constexpr const char* LoadingScene = "LoadingScene";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* ModeSelectionScene = "ModeSelectionScene";
// The whale selection.
inline constexpr const char* SelectionScene = "SelectionScene";
inline constexpr const char* LevelSelection = "LevelSelection";
// One scene for every level; the game state's levelNum picks the content.
inline constexpr const char* Level = "Level";

}  // namespace SceneNames
