/*
 * Builds the quit question on the shared scripted-dialog frame, which supplies the panel and
 * script that the later steps use. Both buttons call methods of that script by name.
 */
#include "scenes/dialogs/ExitDialog.h"

#include "Scripts/ExitDialogScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

ExitDialog BuildExitDialog(World& w, const InterfaceAssets& a, Transform* canvas) {
  ExitDialog d;
  AddScriptedDialog(d, w, a, "ExitDialog", canvas, "QUIT GAME?", {640, 380}, -720);
  Transform* panel = &d.panel->transform();
  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 20}, {560, 90}),
          "Leave the ocean for now?", FontSize::kMessage, Palette::kInk);
  // Steps of 280 leave 40 between the 240-wide buttons.
  AddButtonLine(w, panel, {0, -112}, {280, 0}, {240, 80},
                {{"Quit", LabelledButton(a.redButton, "QUIT"), d.script, "QuitClicked"},
                 {"NotNow", LabelledButton(a.button, "NOT NOW"), d.script, "NotNowClicked"}});
  d.script->dialog = d.panel;
  return d;
}
