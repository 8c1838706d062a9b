/*
 * Builds the objective dialog as a tree of objects, then hands their pointers to the one script
 * that runs it. The root's children are made from back to front: backdrop, tap area, then the
 * holder with the panel. The backdrop, panel and OK button are left inactive for the script to
 * bring in at their turn.
 */
#include "scenes/dialogs/ObjectiveDialog.h"

#include "Scripts/AutoType.h"
#include "Scripts/ObjectiveDialogScript.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitUi.h"

using namespace SceneKit;

ObjectiveDialog BuildObjectiveDialog(World& w, const InterfaceAssets& a, Transform* canvas,
                                     GameObject* gameplayUI, AudioSource* buttonSound) {
  ObjectiveDialog d;
  d.root = UiFill(w, "ObjectiveDialog", canvas);
  d.script = d.root->AddComponent<ObjectiveDialogScript>();
  Transform* root = &d.root->transform();
  d.bg = AddBackdrop(w, a, root, Palette::kObjectiveDim);
  d.bg->SetActive(false);
  d.emptyArea = UiFill(w, "EmptyArea", root);
  // The clear image draws nothing but gives taps something to hit; without it the button would
  // have no picture to receive them.
  AddImage(d.emptyArea, a.white, Color::clear());
  d.emptyArea->AddComponent<Button>()->onClick.AddListener(d.script, "EmptyAreaClicked");

  // The panel slides to the centre of a holder set below the caption and objective line (and
  // the banner strip above them), clear of the joystick and the move button.
  PanelLayout layout;
  layout.size = {680, 340};
  layout.titleTop = 24;
  layout.titleHeight = 70;
  layout.titleSize = FontSize::kObjectiveTitle;
  // To move the resting place, change the offset here and not the panel's own position, which the
  // slide alters.
  GameObject* holder = UiElement(w, "DialogHolder", root, Anchor::kCentre, Anchor::kCentre,
                                 {0, -kBannerHeight + 10}, layout.size);
  DialogPanel panel = AddPanel(w, a, &holder->transform(), "OBJECTIVE", layout);
  d.panel = panel.panel;
  d.title = panel.title;
  d.panel->transform().localPosition = {0, 800, 0};  // off screen above; it slides to the centre
  Transform* p = &d.panel->transform();

  GameObject* label =
      UiElement(w, "ObjectiveText", p, Anchor::kCentre, Anchor::kCentre, {0, 15}, {620, 150});
  // Empty at first, as the letters come from the typing component on the same object.
  d.text = AddText(label, "", FontSize::kMessage, Palette::kInk);
  d.text->wrap = true;
  d.typing = label->AddComponent<AutoType>();
  auto* tick = label->AddComponent<AudioSource>();
  tick->clip = SoundClip(w, Sound::TypeTick);
  // Otherwise the tick would sound as soon as the panel is activated, before any letter is typed.
  tick->playOnAwake = false;
  d.typing->letterPause = 0.04f;

  ButtonSpec ok;
  ok.picture = a.okButton;
  d.okButton = AddButton(w, "OkButton", p, {Anchor::kBottom, Anchor::kBottom, {0, 30}, {200, 80}},
                         ok, d.script, "OkClicked")
                   .object;
  d.okButton->SetActive(false);
  d.panel->SetActive(false);

  d.script->dialog = d.panel;
  d.script->bg = d.bg;
  d.script->objText = d.text;
  d.script->okButton = d.okButton;
  d.script->autoType = d.typing;
  d.script->gameplayUI = gameplayUI;
  d.script->buttonSound = buttonSound;
  return d;
}
