// The pause menu's confirmation "RestartDialog" before restarting the level.
#pragma once

#include "scenes/dialogs/ConfirmDialog.h"

struct RestartDialog : ConfirmDialog {};

RestartDialog BuildRestartDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
