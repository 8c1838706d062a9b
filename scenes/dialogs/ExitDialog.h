// The main menu's exit dialog "ExitDialog", opened by the back key: the dim backdrop and the
// panel "Dialog", waiting below the screen, with the question and the quit and not-now buttons.
#pragma once

#include "scenes/SceneKitUi.h"

class ExitDialogScript;
class Transform;
class World;
struct InterfaceAssets;

struct ExitDialog : SceneKit::ScriptedDialog<ExitDialogScript> {};

ExitDialog BuildExitDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
