#include "scenes/dialogs/WatchVideoDialog.h"

WatchVideoDialog BuildWatchVideoDialog(World& world, const InterfaceAssets& assets,
                                       Transform* canvas) {
  return {SceneKit::AddDialog(world, assets, "WatchVideoDialog", canvas, "WATCH A VIDEO?")};
}
