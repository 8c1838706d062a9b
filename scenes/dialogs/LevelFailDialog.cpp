#include "scenes/dialogs/LevelFailDialog.h"

LevelFailDialog BuildLevelFailDialog(World& world, const InterfaceAssets& assets,
                                     Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "LevelFailDialog", canvas, "LEVEL FAILED")};
}
