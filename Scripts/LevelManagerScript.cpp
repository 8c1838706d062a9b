/*
 * Awake dresses the scene for the chosen level or for free mode and activates that level's
 * content. From then on the component watches for the back key and for the application being
 * paused, opening the pause menu only while Playing holds. A "LevelFailed" message starts the
 * closing sequence, which ends by activating the fail dialog. Scene references left empty are
 * skipped.
 */
#include "Scripts/LevelManagerScript.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "Scripts/Vibration.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void SetActiveIfSet(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

void LevelManagerScript::Awake() {
  adsManager = AdsManager::Find(world());
  if (adsManager) adsManager->ShowBanner(1);

  // Only "effects off" pauses; the pause menu is what clears the pause again.
  if (world().Get<Prefs>().GetInt(PrefKeys::Sfx, 0) == 1)
    world().Get<AudioSystem>().SetPaused(true);

  const int level = Constansts::levelNum;
  if (!LevelsData::IsFreeMode(level)) {
    // Levels count from 1 and images from 0, so level 3 uses entry 2. A level without an image
    // keeps the sprite set in the scene.
    const size_t entry = static_cast<size_t>(level - 1);
    if (levelText && level >= 1 && entry < levelTextImages.size())
      levelText->sprite = levelTextImages[entry];
    // The objective dialog shows levelObj, so it follows the level even without a label.
    Constansts::levelObj = LevelsData().GetLevelObjective(level);
    if (objText) objText->text = Constansts::levelObj;
  } else {
    // Free mode has no objective, so the dialog and the labels found by name are hidden and the
    // health bar takes their place.
    SetActiveIfSet(objDialog, false);
    for (const char* name : {"Time", "Objective", "LevelText"})
      SetActiveIfSet(world().Find(name), false);
    SetActiveIfSet(healtBar, true);
  }

  // Content is picked by position, level 1 being child 0, so reordering the children in the scene
  // would change which level is played. Free mode's number goes through the same lookup.
  if (Transform* content = transform().GetChild(level - 1)) content->gameObject().SetActive(true);
  Constansts::isFromGamePlay = true;
  StartCoroutine(SheetSequence());
}

Coroutine LevelManagerScript::SheetSequence() {
  co_await WaitForSeconds(2);
  SetActiveIfSet(sheet, false);
}

bool LevelManagerScript::Playing() const {
  // Own active flags on purpose: the dialogs' parents may be hidden with the HUD.
  return !Constansts::isLevelFail && !Constansts::isLevelComplete &&
         !(objDialog && objDialog->activeSelf());
}

// Both callers check pauseDialog for null and make sure the menu is closed before calling this.
void LevelManagerScript::OpenPauseMenu() {
  pauseDialog->SetActive(true);
  pauseDialog->SendMessage("PauseClicked");
}

void LevelManagerScript::Update() {
  // Once the level is won or lost, or while the objective dialog is up, the key is ignored here.
  // Otherwise it opens a closed menu and resumes from an open one.
  if (!pauseDialog || !world().Get<Input>().GetKeyDown("escape") || !Playing()) return;
  if (!pauseDialog->activeSelf())
    OpenPauseMenu();
  else
    pauseDialog->SendMessage("ResumeClicked");
}

void LevelManagerScript::OnApplicationPause(bool paused) {
  // Only the change to paused acts: coming back to the application leaves the menu open for the
  // player to resume. A menu that is already open is not told to pause again.
  if (paused && pauseDialog && !pauseDialog->activeSelf() && Playing()) OpenPauseMenu();
}

void LevelManagerScript::LevelFailed() {
  Vibration::Long(world());
  StartCoroutine(TimeUpSequence());
}

// The HUD makes way for the time-up picture, which stays for 1.25 s. Activating the fail dialog
// comes last, because its own Start then slides the panel in and asks for the ad.
Coroutine LevelManagerScript::TimeUpSequence() {
  SetActiveIfSet(gameUI, false);
  SetActiveIfSet(timeUpImage, true);
  co_await WaitForSeconds(1.25);
  SetActiveIfSet(timeUpImage, false);
  SetActiveIfSet(levelFailDialog, true);
}

const MethodTable& LevelManagerScript::Methods() const {
  // The name is what a sender must use to report the failure, so it has to change together with
  // the senders.
  static const MethodTable table{Method("LevelFailed", &LevelManagerScript::LevelFailed)};
  return table;
}
