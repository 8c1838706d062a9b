// The level-fail screen "LevelFailDialog", opened after the time-up picture: the dim backdrop
// and the panel "Dialog", which slides up from below the screen with the level and, under
// "Menu", the watch-video button (wired by the scene to open the watch-video dialog in this
// one's place) and the restart, main-menu and level-list buttons. Its own source plays the fail
// jingle when it is shown.
#pragma once

#include "scenes/SceneKitUi.h"

class Button;
class LevelFailScript;
class Transform;
class World;
struct InterfaceAssets;

struct LevelFailDialog : SceneKit::ScriptedDialog<LevelFailScript> {
  Button* watchVideo = nullptr;
};

LevelFailDialog BuildLevelFailDialog(World& world, const InterfaceAssets& assets,
                                     Transform* canvas);
