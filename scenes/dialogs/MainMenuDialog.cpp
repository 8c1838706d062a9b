#include "scenes/dialogs/MainMenuDialog.h"

MainMenuDialog BuildMainMenuDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "MainMenuDialog", canvas, "MAIN MENU?")};
}
