/*
 * Lays out four rows of controls on a sliding panel and connects them to the ControlsScript on the
 * dialog's root. Names and buttons share each row's height, so a row is moved by changing one
 * number in kRowY. Clicks go to the script by handler name, and the script gets the images, labels
 * and marks it needs to show the current settings. The frame has to come first, since it creates
 * both the panel and the script.
 */
#include "scenes/dialogs/ControlsDialog.h"

#include <string>

#include "Scripts/ControlsScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

namespace {

// Rows from the top of the panel; names on the left, their buttons on the right.
constexpr float kRowY[] = {130, 50, -30, -110};
// Both are measured from the panel's centre, but names hang by their left edge and buttons by
// their middle. A name spans -360 to 0 and a switch 90 to 270, inside the panel's -400 to 400.
constexpr float kNameX = -360, kButtonsX = 180;
constexpr Vector2 kNameSize{360, 60};

void AddRowName(World& w, Transform* panel, const std::string& name, const std::string& text,
                float y) {
  AddText(UiElement(w, name, panel, Anchor::kCentre, Anchor::kLeft, {kNameX, y}, kNameSize), text,
          FontSize::kCounter, Palette::kInk, TextAnchor::MiddleLeft);
}

// The face and "OFF" are only the starting look; the returned image and label let the script
// change both.
ControlsScript::Switch AddSwitch(World& w, const InterfaceAssets& a, Transform* panel,
                                 const std::string& name, ControlsScript* script,
                                 const std::string& handler, float y) {
  KitButton b =
      AddButton(w, name, panel, {Anchor::kCentre, Anchor::kCentre, {kButtonsX, y}, {180, 62}},
                LabelledButton(a.blueButton, "OFF"), script, handler);
  return {b.image, b.label};
}

}  // namespace

ControlsDialog BuildControlsDialog(World& w, const InterfaceAssets& a, Transform* canvas,
                                   AudioSource* buttonSound) {
  ControlsDialog d;
  // The panel waits where it slides back to when closed.
  AddScriptedDialog(d, w, a, "ControlsDialog", canvas, "CONTROLS", {800, 600},
                    ControlsScript::kTransition.closingY);
  Transform* panel = &d.panel->transform();
  ControlsScript* s = d.script;

  AddRowName(w, panel, "LeftHandedName", "LEFT-HANDED", kRowY[0]);
  s->leftHandedBtn = AddSwitch(w, a, panel, "LeftHandedButton", s, "LeftHandedClicked", kRowY[0]);

  AddRowName(w, panel, "SteeringName", "STEERING", kRowY[1]);
  const char* steering[] = {"Low", "Normal", "High"};
  const char* labels[] = {"LOW", "NORMAL", "HIGH"};
  // The index is also the handler's argument and the slot in the script's arrays, so all follow
  // the order low, normal, high. Centres fall at 58, 180 and 302, leaving 10 between buttons 112
  // wide.
  for (int i = 0; i < ControlSettings::kSteeringCount; ++i) {
    const std::string name = std::string("Steering") + steering[i];
    ButtonSpec face = LabelledButton(a.blueButton, labels[i]);
    face.labelSize = FontSize::kCaption;
    KitButton b = AddButton(
        w, name, panel,
        {Anchor::kCentre, Anchor::kCentre, {kButtonsX + 122.0f * (i - 1), kRowY[1]}, {112, 62}},
        face, s, "SteeringClicked", i);
    s->steeringBtns[i] = b.image;
    // A gold line under the chosen one, for eyes that do not tell green from blue.
    GameObject* mark = UiElement(w, name + "Mark", &b.object->transform(), Anchor::kBottom,
                                 Anchor::kTop, {0, -2}, {84, 6});
    AddImage(mark, a.white, Palette::kGold)->raycastTarget = false;
    s->steeringMarks[i] = mark;
  }

  AddRowName(w, panel, "InvertName", "INVERT RISE AND DIVE", kRowY[2]);
  s->invertBtn = AddSwitch(w, a, panel, "InvertButton", s, "InvertClicked", kRowY[2]);
  AddRowName(w, panel, "VibrationName", "VIBRATION", kRowY[3]);
  s->vibrationBtn = AddSwitch(w, a, panel, "VibrationButton", s, "VibrationClicked", kRowY[3]);

  AddButton(w, "Close", panel, {Anchor::kCentre, Anchor::kCentre, {0, -212}, {260, 66}},
            LabelledButton(a.button, "CLOSE"), s, "CloseClicked");

  s->dialog = d.panel;
  s->onLook = a.button;
  s->offLook = a.blueButton;
  s->buttonSound = buttonSound;
  return d;
}
