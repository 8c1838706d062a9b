#include "scenes/dialogs/RestartDialog.h"

RestartDialog BuildRestartDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "RestartDialog", canvas, "RESTART?")};
}
