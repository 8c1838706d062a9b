/*
 * Fills the shared confirmation dialog with the main-menu question and names its confirm handler.
 */
#include "scenes/dialogs/MainMenuDialog.h"

MainMenuDialog BuildMainMenuDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {BuildConfirmDialog(world, assets, canvas, "MainMenuDialog", "MAIN MENU?",
                             "Leave this level for the main menu?", "MainMenuClicked")};
}
