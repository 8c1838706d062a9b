/*
 * Opens and closes the pause menu through its object's active state. PauseClicked only activates
 * the object; OnEnable then silences the music and starts the slide, whose end calls
 * PauseEverything to freeze time. ResumeClicked undoes the freeze and starts the slide out, and
 * HideDialog deactivates the object so that the next activation runs OnEnable again. The sound
 * switches live in Prefs, where 1 means off and a missing entry reads as 0, on.
 */
#include "Scripts/PauseScript.h"

#include <string>

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Runs before OnEnable, which already needs dialogSound and the music objects found here.
void PauseScript::Awake() {
  adsManager = AdsManager::Find(world());
  dialogSound = GetComponent<AudioSource>();
  if (levelText) levelText->text = "Level " + std::to_string(Constansts::levelNum);
  music = world().Find("Music");
  oceanAmbience = world().Find("Underwater_Audio");
}

void PauseScript::OnEnable() {
  SetMusicActive(false);
  Prefs& prefs = world().Get<Prefs>();
  // Only the "off" looks are set; with a switch on, its button keeps the sprite it has.
  if (prefs.GetInt(PrefKeys::Sfx, 0) == 1 && sfxBtn) sfxBtn->sprite = sfxDisabled;
  if (prefs.GetInt(PrefKeys::Mfx, 0) == 1 && mfxBtn) mfxBtn->sprite = mfxDisabled;
  kTransition.SlideIn(dialog, &gameObject(), "PauseEverything");
  StartCoroutine(PlayDialogSound());
}

Coroutine PauseScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

// A dialog that is not assigned counts as closed.
bool PauseScript::Covered() const {
  for (const GameObject* d : {MainMenuDialog, RestartDialog, ControlsDialog})
    if (d && d->activeSelf()) return true;
  return false;
}

void PauseScript::SetMusicActive(bool value) {
  if (music) music->SetActive(value);
  if (oceanAmbience) oceanAmbience->SetActive(value);
}

void PauseScript::PauseClicked() {
  if (Covered()) return;
  DialogTransition::Click(world(), buttonSound);
  gameObject().SetActive(true);
}

void PauseScript::ResumeClicked() {
  // Checked before anything else, so that time does not start again behind an open dialog.
  if (Covered()) return;
  DialogTransition::OutSound(world(), buttonSound, dialogSound, dialogOut);
  // Read at resume rather than at opening, because MfxClicked may have changed the switch in
  // between.
  if (world().Get<Prefs>().GetInt(PrefKeys::Mfx, 0) == 0) SetMusicActive(true);
  world().time.timeScale = 1;
  kTransition.SlideOut(dialog, &gameObject());
}

void PauseScript::RestartClicked() {
  DialogTransition::Click(world(), buttonSound);
  if (RestartDialog) RestartDialog->SetActive(true);
}

void PauseScript::MainMenuClicked() {
  DialogTransition::Click(world(), buttonSound);
  if (MainMenuDialog) MainMenuDialog->SetActive(true);
}

void PauseScript::LevelsClicked() {
  DialogTransition::Click(world(), buttonSound);
  // Restored before the load, so that the level list does not start under the paused time scale.
  world().time.timeScale = 1;
  world().LoadScene(SceneNames::LevelSelection);
}

void PauseScript::SfxClicked() {
  // The click is heard as effects come on; switching them off is silent.
  if (Sfx::FlipSwitch(world().Get<Prefs>(), PrefKeys::Sfx, sfxBtn, sfxEnabled, sfxDisabled) &&
      buttonSound)
    buttonSound->Play();
}

void PauseScript::MfxClicked() {
  DialogTransition::Click(world(), buttonSound);
  // FlipSwitch returns the new state, which is just what the music needs: a stored 1 becomes 0 and
  // gives true, music on; a stored 0 becomes 1 and gives false, music off.
  SetMusicActive(
      Sfx::FlipSwitch(world().Get<Prefs>(), PrefKeys::Mfx, mfxBtn, mfxEnabled, mfxDisabled));
}

void PauseScript::ControlsClicked() {
  DialogTransition::Click(world(), buttonSound);
  if (ControlsDialog) ControlsDialog->SetActive(true);
}

void PauseScript::PauseEverything() {
  // Nearly zero, not zero: an hour of real time, 3600 s, moves the game on by 0.18 s.
  world().time.timeScale = kPausedTimeScale;
}

void PauseScript::HideDialog() {
  gameObject().SetActive(false);
  // With effects off the global audio pause is left as it is.
  if (Sfx::EffectsOn(world().Get<Prefs>())) world().Get<AudioSystem>().SetPaused(false);
}

const MethodTable& PauseScript::Methods() const {
  // Built once, on the first call, and shared by all instances. "PauseEverything" must keep its
  // name here because OnEnable passes it as a string.
  static const MethodTable table{Method("PauseClicked", &PauseScript::PauseClicked),
                                 Method("ResumeClicked", &PauseScript::ResumeClicked),
                                 Method("RestartClicked", &PauseScript::RestartClicked),
                                 Method("MainMenuClicked", &PauseScript::MainMenuClicked),
                                 Method("LevelsClicked", &PauseScript::LevelsClicked),
                                 Method("SfxClicked", &PauseScript::SfxClicked),
                                 Method("MfxClicked", &PauseScript::MfxClicked),
                                 Method("ControlsClicked", &PauseScript::ControlsClicked),
                                 Method("PauseEverything", &PauseScript::PauseEverything),
                                 Method("HideDialog", &PauseScript::HideDialog)};
  return table;
}
