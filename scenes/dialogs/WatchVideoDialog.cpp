/*
 * Builds the offer of extra time for a video: the shared panel and script first, then the message
 * and two buttons that report to that script.
 */
#include "scenes/dialogs/WatchVideoDialog.h"

#include "Scripts/WatchVideoDialogScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

WatchVideoDialog BuildWatchVideoDialog(World& w, const InterfaceAssets& a, Transform* canvas) {
  WatchVideoDialog d;
  // The panel waits where it slides back to when declined.
  AddScriptedDialog(d, w, a, "WatchVideoDialog", canvas, "CONTINUE?", {640, 400}, -620);
  Transform* panel = &d.panel->transform();

  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 20}, {560, 110}),
          "Watch a short video for 30 more seconds.", FontSize::kMessage, Palette::kInk)
      ->wrap = true;
  // Object names and handlers differ here: "Watch" calls YesClicked and "NoThanks" calls
  // NotNowClicked, so look for the handler names in the script.
  AddButtonLine(
      w, panel, {0, -120}, {260, 0}, {240, 70},
      {{"Watch", LabelledButton(a.button, "WATCH"), d.script, "YesClicked"},
       {"NoThanks", LabelledButton(a.blueButton, "NO THANKS"), d.script, "NotNowClicked"}});
  d.script->dialog = d.panel;
  return d;
}
