#include "scenes/dialogs/LevelCompleteDialog.h"

LevelCompleteDialog BuildLevelCompleteDialog(World& world, const InterfaceAssets& assets,
                                             Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "LevelCompleteDialog", canvas, "LEVEL COMPLETE")};
}
