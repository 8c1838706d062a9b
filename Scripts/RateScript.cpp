/*
 * Shows the rating prompt and handles the ways out of it. OnEnable does the work of each showing,
 * with the sound source taken in Awake. RateClicked closes the dialog itself, without a slide,
 * while NotNowClicked only starts the slide and leaves the closing to HideDialog.
 */
#include "Scripts/RateScript.h"

#include "GameState/PrefKeys.h"
#include "Scripts/GameLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

void RateScript::Awake() {
  // Taken before the first showing, whose in-sound falls before the first frame.
  dialogSound = GetComponent<AudioSource>();
}

void RateScript::Start() {
  // This lookup can wait until Start, unlike dialogSound, because only the click handlers use the
  // result.
  buttonSound = DialogTransition::FindButtonSound(world());
}

void RateScript::OnEnable() {
  kTransition.SlideIn(dialog);
  StartCoroutine(PlayDialogSound());
}

Coroutine RateScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

void RateScript::RateClicked() {
  DialogTransition::Click(world(), buttonSound);
  // The answer is stored and the screens are switched before the store page opens, since that may
  // take the player out of the game.
  world().Get<Prefs>().SetInt(PrefKeys::DidRate, 1);
  gameObject().SetActive(false);
  if (backgroundDialog) backgroundDialog->SetActive(true);
  world().application.OpenURL(GameLinks::StoreLink(packageName));
}

void RateScript::NotNowClicked() {
  DialogTransition::OutSound(world(), buttonSound, dialogSound, dialogOut);
  kTransition.SlideOut(dialog, &gameObject());
}

void RateScript::HideDialog() {
  if (backgroundDialog) backgroundDialog->SetActive(true);
  gameObject().SetActive(false);
}

void RateScript::QuitClicked() {
  world().application.Quit();
}

const MethodTable& RateScript::Methods() const {
  static const MethodTable table{Method("RateClicked", &RateScript::RateClicked),
                                 Method("NotNowClicked", &RateScript::NotNowClicked),
                                 Method("HideDialog", &RateScript::HideDialog),
                                 Method("QuitClicked", &RateScript::QuitClicked)};
  return table;
}
