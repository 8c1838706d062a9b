/*
 * Everything the dialog shows or asks for happens in Start: it prepares the sound sources, slides
 * the panel in, then requests the ad and logs the failure. After that only the buttons act, each
 * clicking and clearing the static outcome flags before it loads a scene. The level number is
 * never changed here, so a restart plays the same level.
 */
#include "Scripts/LevelFailScript.h"

#include <string>

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/SceneLoading.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

void LevelFailScript::Start() {
  // Must be set before PlayDialogSound is called below, because that call hands the pointer's
  // current value to the sound sequence.
  dialogSound = GetComponent<AudioSource>();
  if (world().Get<Prefs>().GetInt(PrefKeys::Mfx, 0) == 1 && dialogSound) dialogSound->volume = 0;
  buttonSound = DialogTransition::FindButtonSound(world());
  if (levelText) levelText->text = "Level " + std::to_string(Constansts::levelNum);
  // The panel is looked up by name among this object's children, so renaming "Dialog" in the scene
  // would leave it without its slide.
  if (Transform* panel = transform().Find("Dialog")) kTransition.SlideIn(&panel->gameObject());
  adsManager = AdsManager::Find(world());
  StartCoroutine(PlayDialogSound());
  if (adsManager) {
    adsManager->ShowAdmobInterstitial();
    adsManager->LogEvent("Level " + std::to_string(Constansts::levelNum) + " Failed");
  }
}

Coroutine LevelFailScript::PlayDialogSound() {
  return kTransition.InSound(dialogSound, dialogIn);
}

// Both flags are cleared whichever outcome was set. They are static, and a leftover one would keep
// the next level's pause menu from opening.
void LevelFailScript::LeaveLevel() {
  DialogTransition::Click(world(), buttonSound);
  Constansts::isLevelComplete = false;
  Constansts::isLevelFail = false;
}

// Takes the same steps as LeaveLevel, with the retry logged between the click and the clearing of
// the flags. Loading the current scene by name starts the level over.
void LevelFailScript::RestartClicked() {
  DialogTransition::Click(world(), buttonSound);
  if (adsManager) adsManager->LogEvent(std::to_string(Constansts::levelNum) + " Retry");
  Constansts::isLevelComplete = false;
  Constansts::isLevelFail = false;
  SceneLoading::LoadThroughLoadingScene(world(), world().sceneName());
}

void LevelFailScript::MainMenuClicked() {
  LeaveLevel();
  // Loaded directly, without the loading scene that a restart goes through.
  world().LoadScene(SceneNames::MainMenu);
}

void LevelFailScript::LevelsClicked() {
  LeaveLevel();
  world().LoadScene(SceneNames::LevelSelection);
}

void LevelFailScript::WatchAdClicked() {}

const MethodTable& LevelFailScript::Methods() const {
  static const MethodTable table{Method("RestartClicked", &LevelFailScript::RestartClicked),
                                 Method("MainMenuClicked", &LevelFailScript::MainMenuClicked),
                                 Method("LevelsClicked", &LevelFailScript::LevelsClicked),
                                 Method("WatchAdClicked", &LevelFailScript::WatchAdClicked)};
  return table;
}
