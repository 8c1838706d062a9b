// The main menu's exit dialog "ExitDialog", opened by the back key: quit ends the game, not now
// closes it. Inactive until opened.
#pragma once

#include "scenes/MenuKit.h"

class AudioSource;
class ExitDialogScript;
class Transform;
class World;
struct InterfaceAssets;

struct ExitDialog : MenuKit::ChoiceDialog {
  ExitDialogScript* script = nullptr;
};

ExitDialog BuildExitDialog(World& world, const InterfaceAssets& assets, Transform* canvas,
                           AudioSource* buttonSound);
