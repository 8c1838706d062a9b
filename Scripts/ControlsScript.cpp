/*
 * Each button press becomes a stored int, and the buttons are then drawn from a fresh read of the
 * store, so the component keeps no copy of the settings. The toggle and steering handlers all end
 * in Store, which clicks, writes, redraws and then tells the listeners. Opening and closing go
 * through kTransition, with closing_ marking the time from the first close request until the
 * dialog is next enabled.
 */
#include "Scripts/ControlsScript.h"

#include "GameState/PrefKeys.h"
#include "Scripts/Vibration.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void ShowSwitch(const ControlsScript::Switch& s, bool on, const Sprite* onLook,
                const Sprite* offLook) {
  if (s.face) s.face->sprite = on ? onLook : offLook;
  if (s.label) s.label->text = on ? "ON" : "OFF";
}

}  // namespace

void ControlsScript::Awake() {
  // Taken before the first showing, whose in-sound falls before the first frame.
  dialogSound = GetComponent<AudioSource>();
}

void ControlsScript::OnEnable() {
  // Nothing else clears this flag, so without the reset a reopened dialog would ignore its close
  // button and the back key.
  closing_ = false;
  ShowSettings();
  kTransition.SlideIn(dialog);
  StartCoroutine(PlayDialogSound());
}

void ControlsScript::Update() {
  // The back key closes this dialog first; the screen behind leaves it alone meanwhile.
  if (world().Get<Input>().GetKeyDown("escape")) CloseClicked();
}

Coroutine ControlsScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

void ControlsScript::ShowSettings() {
  const ControlSettings s = ControlSettings::Read(world().Get<Prefs>());
  ShowSwitch(leftHandedBtn, s.leftHanded, onLook, offLook);
  ShowSwitch(invertBtn, s.invertRise, onLook, offLook);
  ShowSwitch(vibrationBtn, s.vibration, onLook, offLook);
  // The steering value doubles as the index into both arrays: with a value of 1, button 1 gets
  // onLook and mark 1 is shown, while the others get offLook and are hidden. Empty slots are
  // skipped.
  for (int i = 0; i < ControlSettings::kSteeringCount; ++i) {
    const bool chosen = static_cast<int>(s.steering) == i;
    if (steeringBtns[i]) steeringBtns[i]->sprite = chosen ? onLook : offLook;
    if (steeringMarks[i]) steeringMarks[i]->SetActive(chosen);
  }
}

// The write has to come before the redraw and the messages, because ShowSettings and the listeners
// read the setting back from the store. Null listeners are skipped.
void ControlsScript::Store(const char* key, int value) {
  DialogTransition::Click(world(), buttonSound);
  world().Get<Prefs>().SetInt(key, value);
  ShowSettings();
  for (GameObject* listener : listeners)
    if (listener) listener->SendMessage("ControlsChanged");
}

void ControlsScript::LeftHandedClicked() {
  Store(PrefKeys::LeftHanded, ControlSettings::Read(world().Get<Prefs>()).leftHanded ? 0 : 1);
}

void ControlsScript::SteeringClicked(int steering) {
  // An index outside 0 to kSteeringCount - 1 is dropped before the click, so it makes no sound and
  // stores nothing.
  if (steering < 0 || steering >= ControlSettings::kSteeringCount) return;
  Store(PrefKeys::Steering, steering);
}

void ControlsScript::InvertClicked() {
  Store(PrefKeys::InvertRise, ControlSettings::Read(world().Get<Prefs>()).invertRise ? 0 : 1);
}

void ControlsScript::VibrationClicked() {
  // Worked out before Store, because afterwards a read would give the new value. The pulse comes
  // after the write, when the setting is already on.
  const bool on = !ControlSettings::Read(world().Get<Prefs>()).vibration;
  Store(PrefKeys::Vibration, on ? 1 : 0);
  if (on) Vibration::Short(world());
}

void ControlsScript::CloseClicked() {
  // A second close during the slide-out would play the sounds again and start the slide afresh.
  if (closing_) return;
  closing_ = true;
  DialogTransition::OutSound(world(), buttonSound, dialogSound, dialogOut);
  kTransition.SlideOut(dialog, &gameObject());
}

// Called by name when the slide-out ends. It switches off the component's own object rather than
// just the panel, so the next activation runs OnEnable again.
void ControlsScript::HideDialog() {
  gameObject().SetActive(false);
}

const MethodTable& ControlsScript::Methods() const {
  static const MethodTable table{Method("LeftHandedClicked", &ControlsScript::LeftHandedClicked),
                                 Method("SteeringClicked", &ControlsScript::SteeringClicked),
                                 Method("InvertClicked", &ControlsScript::InvertClicked),
                                 Method("VibrationClicked", &ControlsScript::VibrationClicked),
                                 Method("CloseClicked", &ControlsScript::CloseClicked),
                                 Method("HideDialog", &ControlsScript::HideDialog)};
  return table;
}
