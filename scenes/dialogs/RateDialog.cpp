#include "scenes/dialogs/RateDialog.h"

#include "Scripts/GameLinks.h"
#include "Scripts/RateScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

RateDialog BuildRateDialog(World& w, const InterfaceAssets& a, Transform* canvas) {
  RateDialog d;
  // The panel waits where it slides back to when declined.
  AddScriptedDialog(d, w, a, "RateDialog", canvas, "RATE US", {640, 420}, -620);
  Transform* panel = &d.panel->transform();

  GameObject* stars =
      UiElement(w, "Stars", panel, Anchor::kCentre, Anchor::kCentre, {0, 78}, {320, 56});
  for (int i = 0; i < 5; ++i)
    AddImage(UiElement(w, "Star", &stars->transform(), Anchor::kCentre, Anchor::kCentre,
                       {64.0f * (i - 2), 0}, {56, 56}),
             a.star)
        ->raycastTarget = false;
  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, -10}, {560, 90}),
          "Enjoying the sea? Tell us with a rating in the store!", FontSize::kMessage,
          Palette::kInk)
      ->wrap = true;
  AddButtonLine(w, panel, {0, -132}, {260, 0}, {240, 70},
                {{"Rate", LabelledButton(a.button, "RATE"), d.script, "RateClicked"},
                 {"NotNow", LabelledButton(a.blueButton, "NOT NOW"), d.script, "NotNowClicked"}});
  d.script->dialog = d.panel;
  d.script->packageName = GameLinks::Get(w).gamePackage;
  return d;
}
