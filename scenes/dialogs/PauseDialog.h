// The pause menu "PauseDialog", opened by the HUD's pause button and by the back key: the dim
// backdrop and the panel "Dialog", waiting below the screen, with the level, the resume,
// restart, main-menu and level-list buttons, the sound-effects and music toggles and the
// controls button beside them. The scene sets its two confirmation dialogs and the controls
// dialog.
#pragma once

#include "scenes/SceneKitUi.h"

class AudioSource;
class PauseScript;
class Transform;
class World;
struct InterfaceAssets;

struct PauseDialog : SceneKit::ScriptedDialog<PauseScript> {};

// `buttonSound` is the menu's click.
PauseDialog BuildPauseDialog(World& world, const InterfaceAssets& assets, Transform* canvas,
                             AudioSource* buttonSound);
