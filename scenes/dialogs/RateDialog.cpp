#include "scenes/dialogs/RateDialog.h"

RateDialog BuildRateDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "RateDialog", canvas, "RATE US")};
}
