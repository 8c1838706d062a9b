// The game state that travels from scene to scene: the player's choices (level, whale), the
// outcome of the running level and the next scene to load. Process-wide, never saved; every
// scene load replaces all scene objects, so this is where such values must live. The class
// name is spelled so on purpose.
#pragma once

#include <optional>
#include <string>

class Constansts {
 public:
  // The whales to choose from; selectedWhale is 0 to whaleCount - 1.
  static constexpr int whaleCount = 3;

  // 1-10 a career level, 11 free mode (see LevelsData). Deliberately 9, not 1: a level scene
  // entered without the menus plays level 9.
  static inline int levelNum = 9;
  static inline int selectedWhale = 0;
  static inline std::string levelObj = "";
  static inline bool isLevelComplete = false;
  static inline bool isLevelFail = false;
  static inline bool isGameOver = false;
  // Unset (the design's null) until a screen names the next scene.
  static inline std::optional<std::string> SceneToLoad;
  static inline bool isFromGamePlay = false;
  static inline bool shownOnStart = false;
  static inline int adCount = 0;
  static inline int gamePlayAdCount = 1;
  static inline bool isNeutral = false;

  // Back to the initial values (for tests and fresh automation runs).
  static void Reset();
};
