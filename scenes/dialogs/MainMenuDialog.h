// The pause menu's confirmation "MainMenuDialog" before leaving the level for the main menu.
#pragma once

#include "scenes/dialogs/ConfirmDialog.h"

struct MainMenuDialog : ConfirmDialog {};

MainMenuDialog BuildMainMenuDialog(World& world, const InterfaceAssets& assets, Transform* canvas);
