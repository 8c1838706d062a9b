#include "scenes/dialogs/PauseDialog.h"

PauseDialog BuildPauseDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "PauseDialog", canvas, "PAUSED")};
}
