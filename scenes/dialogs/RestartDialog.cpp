/*
 * Fills the shared confirmation dialog with the restart question and names its confirm handler.
 */
#include "scenes/dialogs/RestartDialog.h"

RestartDialog BuildRestartDialog(World& world, const InterfaceAssets& assets, Transform* canvas) {
  return {BuildConfirmDialog(world, assets, canvas, "RestartDialog", "RESTART?",
                             "Start this level again from the beginning?", "RestartClicked")};
}
