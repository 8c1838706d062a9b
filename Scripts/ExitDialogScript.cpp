/*
 * Runs a quit confirmation: each showing slides the panel in and starts its sound, and its two
 * buttons either end the application or hide the object again.
 */
#include "Scripts/ExitDialogScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

void ExitDialogScript::Awake() {
  dialogSound = GetComponent<AudioSource>();
}

void ExitDialogScript::Start() {
  buttonSound = DialogTransition::FindButtonSound(world());
}

// Needs dialogSound already set, which is why Awake fetches it; buttonSound matters only once a
// button is pressed, so Start is early enough.
void ExitDialogScript::OnEnable() {
  kTransition.SlideIn(dialog);
  StartCoroutine(kTransition.InSound(dialogSound, dialogIn));
}

void ExitDialogScript::QuitClicked() {
  DialogTransition::Click(world(), buttonSound);
  world().application.Quit();
}

void ExitDialogScript::NotNowClicked() {
  DialogTransition::OutSound(world(), buttonSound, dialogSound, dialogOut);
  gameObject().SetActive(false);
}

const MethodTable& ExitDialogScript::Methods() const {
  static const MethodTable table{Method("QuitClicked", &ExitDialogScript::QuitClicked),
                                 Method("NotNowClicked", &ExitDialogScript::NotNowClicked)};
  return table;
}
