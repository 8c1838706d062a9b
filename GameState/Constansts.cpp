/*
 * Puts the state carried between scenes back to its declared starting values, which both places
 * must share.
 */
#include "GameState/Constansts.h"

void Constansts::Reset() {
  levelNum = 9;
  selectedWhale = 0;
  levelObj = "";
  isLevelComplete = false;
  isLevelFail = false;
  isGameOver = false;
  SceneToLoad.reset();
  isFromGamePlay = false;
  shownOnStart = false;
  adCount = 0;
  gamePlayAdCount = 1;
  isNeutral = false;
}
