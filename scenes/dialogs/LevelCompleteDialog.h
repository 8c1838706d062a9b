// The level-complete screen "LevelCompleteDialog", opened when the objective is met: a banner
// "LevelCompletePopup" over the level while the showcase camera circles the whale, then the dim
// backdrop and the panel "Dialog", which slides up from below the screen with the level, three
// stars landing in their sockets, the coin balance and, under "Menu", the next-level, restart,
// main-menu and level-list buttons. Its own source plays the win jingle each time it is shown.
// The stars ("Stars") come in with the backdrop, 0.3, 0.6 and 0.9 s after it.
#pragma once

#include "scenes/SceneKitUi.h"

class GameObject;
class LevelCompleteScript;
class Transform;
class World;
struct InterfaceAssets;

struct LevelCompleteDialog : SceneKit::ScriptedDialog<LevelCompleteScript> {
  GameObject* popup = nullptr;
  GameObject* stars = nullptr;
};

// `gameUI` is the HUD the screen hides; the scene sets the script's rate dialog.
LevelCompleteDialog BuildLevelCompleteDialog(World& world, const InterfaceAssets& assets,
                                             Transform* canvas, GameObject* gameUI);
