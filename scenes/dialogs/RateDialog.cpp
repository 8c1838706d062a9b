/*
 * Builds the rating dialog: the shared helper makes the panel and script, and the question, share
 * field and buttons are then placed on that panel. Rate and not-now go to the script, while copy
 * goes to a separate toast component on the root. Both routes depend on the package name read at
 * the start.
 */
#include "scenes/dialogs/RateDialog.h"

#include "AdsScripts/ShowToast.h"
#include "Scripts/GameLinks.h"
#include "Scripts/RateScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

RateDialog BuildRateDialog(World& w, const InterfaceAssets& a, Transform* canvas) {
  RateDialog d;
  // The panel waits where it slides back to when declined.
  AddScriptedDialog(d, w, a, "RateDialog", canvas, "RATE US", {640, 520}, -620);
  Transform* panel = &d.panel->transform();
  // The shared link and the script's store page both come from this one setting, so they lead to
  // the same game.
  const std::string& package = GameLinks::Get(w).gamePackage;

  GameObject* stars =
      UiElement(w, "Stars", panel, Anchor::kCentre, Anchor::kCentre, {0, 124}, {320, 56});
  // The offsets 64 * (i - 2) give -128, -64, 0, 64 and 128, so the row is centred with gaps of 8.
  // The stars are decoration and take no taps.
  for (int i = 0; i < 5; ++i)
    AddImage(UiElement(w, "Star", &stars->transform(), Anchor::kCentre, Anchor::kCentre,
                       {64.0f * (i - 2), 0}, {56, 56}),
             a.star)
        ->raycastTarget = false;
  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 40}, {560, 90}),
          "Enjoying the sea? Tell us with a rating in the store, or tell a friend!",
          FontSize::kMessage, Palette::kInk)
      ->wrap = true;

  // The game's store link in a field, and a button that copies it for the player to pass on.
  GameObject* field =
      UiElement(w, "ShareField", panel, Anchor::kCentre, Anchor::kCentre, {-75, -56}, {400, 56});
  AddImage(field, a.white, Palette::kBarShade)->raycastTarget = false;
  auto* input = field->AddComponent<InputField>();
  input->text = GameLinks::StoreLink(package);
  // The label copies the link from the input field, so the field's text has to be set first.
  input->textComponent = AddText(UiFill(w, "Text", &field->transform()), input->text,
                                 FontSize::kIconCaption, Palette::kInk);
  auto* toast = d.root->AddComponent<ShowToast>();
  KitButton copy =
      AddButton(w, "Copy", panel, {Anchor::kCentre, Anchor::kCentre, {215, -56}, {150, 56}},
                LabelledButton(a.blueButton, "COPY"));
  // Added separately because this listener carries an argument: the field, from which the toast
  // component gets the link.
  copy.button->onClick.AddListener(toast, "ToAndroidClipBoard", ObjectRef(field));

  AddButtonLine(w, panel, {0, -178}, {260, 0}, {240, 70},
                {{"Rate", LabelledButton(a.button, "RATE"), d.script, "RateClicked"},
                 {"NotNow", LabelledButton(a.blueButton, "NOT NOW"), d.script, "NotNowClicked"}});
  d.script->dialog = d.panel;
  d.script->packageName = package;
  return d;
}
