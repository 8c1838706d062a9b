// The level's dialogs, built in the order they are drawn (later ones on top) and wired to one
// another: the pause menu and its two confirmations hide and bring back each other, the fail
// dialog's watch-video button opens the watch-video dialog in its place (which brings it back
// when declined), the level-complete screen swaps itself for the rate dialog, which brings it
// back, the HUD's pause button opens the pause menu, and the pause menu's controls button opens
// the controls dialog, drawn over everything else.
#pragma once

#include "scenes/dialogs/ControlsDialog.h"
#include "scenes/dialogs/LevelCompleteDialog.h"
#include "scenes/dialogs/LevelFailDialog.h"
#include "scenes/dialogs/MainMenuDialog.h"
#include "scenes/dialogs/ObjectiveDialog.h"
#include "scenes/dialogs/PauseDialog.h"
#include "scenes/dialogs/RateDialog.h"
#include "scenes/dialogs/RestartDialog.h"
#include "scenes/dialogs/WatchVideoDialog.h"

struct InterfaceAssets;
struct LevelHud;
class World;

struct LevelDialogs {
  ObjectiveDialog objective;
  PauseDialog pause;
  LevelCompleteDialog levelComplete;
  LevelFailDialog levelFail;
  WatchVideoDialog watchVideo;
  RateDialog rate;
  MainMenuDialog mainMenu;
  RestartDialog restart;
  ControlsDialog controls;
};

LevelDialogs BuildLevelDialogs(World& world, const InterfaceAssets& assets, const LevelHud& hud);
