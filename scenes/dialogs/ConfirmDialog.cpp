/*
 * Fills the shared scripted-dialog frame with a question and two buttons. AddScriptedDialog has to
 * run first, because the panel and script used by every later step come from it.
 */
#include "scenes/dialogs/ConfirmDialog.h"

#include "Scripts/DialogScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

ConfirmDialog BuildConfirmDialog(World& w, const InterfaceAssets& a, Transform* canvas,
                                 const std::string& name, const std::string& title,
                                 const std::string& question, const std::string& yesHandler) {
  ConfirmDialog d;
  // The panel waits below the screen; it slides up to the centre.
  AddScriptedDialog(d, w, a, name, canvas, title, {580, 360}, -620);
  Transform* panel = &d.panel->transform();

  // Wrapping lets a long question break within the 500-wide box.
  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 16}, {500, 100}),
          question, FontSize::kMessage, Palette::kInk)
      ->wrap = true;
  // Only the yes handler varies between dialogs. Steps of 230 leave 30 between the 200-wide
  // buttons.
  AddButtonLine(w, panel, {0, -110}, {230, 0}, {200, 70},
                {{"Yes", LabelledButton(a.redButton, "YES"), d.script, yesHandler},
                 {"No", LabelledButton(a.blueButton, "NO"), d.script, "NotNowClicked"}});
  d.script->dialog = d.panel;
  return d;
}
