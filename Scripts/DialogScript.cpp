/*
 * The pause menu and this dialog take turns on screen: enabling this one hides the menu, and
 * declining swaps them back. Both ways of accepting go through Leave and differ only in the scene
 * they name.
 */
#include "Scripts/DialogScript.h"

#include "GameState/SceneNames.h"
#include "Scripts/SceneLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

void DialogScript::Awake() {
  // Taken before the first showing, whose in-sound falls before the first frame.
  dialogSound = GetComponent<AudioSource>();
}

void DialogScript::Start() {
  // Start comes after the first OnEnable, which is early enough because only the button handlers
  // use this source.
  buttonSound = DialogTransition::FindButtonSound(world());
}

void DialogScript::OnEnable() {
  if (pauseDialog) pauseDialog->SetActive(false);
  kTransition.SlideIn(dialog);
  StartCoroutine(PlayDialogSound());
}

Coroutine DialogScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

void DialogScript::Leave(const std::string& scene) {
  DialogTransition::Click(world(), buttonSound);
  // The level behind is frozen at this point, so the scale is restored before loading; otherwise
  // the next scene would inherit the frozen time.
  world().time.timeScale = 1;
  SceneLoading::LoadThroughLoadingScene(world(), scene);
}

void DialogScript::MainMenuClicked() {
  Leave(SceneNames::MainMenu);
}

void DialogScript::RestartClicked() {
  // Loading the current scene by its own name is what restarts the level.
  Leave(world().sceneName());
}

void DialogScript::NotNowClicked() {
  // No slide-out here: the dialog disappears in the same call that brings the pause menu back.
  DialogTransition::OutSound(world(), buttonSound, dialogSound, dialogOut);
  if (pauseDialog) pauseDialog->SetActive(true);
  gameObject().SetActive(false);
}

void DialogScript::HideDialog() {
  gameObject().SetActive(false);
}

const MethodTable& DialogScript::Methods() const {
  static const MethodTable table{Method("MainMenuClicked", &DialogScript::MainMenuClicked),
                                 Method("RestartClicked", &DialogScript::RestartClicked),
                                 Method("NotNowClicked", &DialogScript::NotNowClicked),
                                 Method("HideDialog", &DialogScript::HideDialog)};
  return table;
}
