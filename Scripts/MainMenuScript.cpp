/*
 * Start prepares the menu from the stored switches, makes sure the music and the ad coordinator
 * exist, and then handles a return from gameplay. The coordinator has to be found or made before
 * the interstitial and the first event, since both go through adsManager. Afterwards Update serves
 * the back key and the handlers, called by name, serve the buttons, sharing ButtonClick for the
 * sound and LogEvent for the events. The switches are stored inverted, 0 for on and 1 for off, so
 * with nothing stored yet both are on.
 */
#include "Scripts/MainMenuScript.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "Scripts/GameLinks.h"
#include "Scripts/MusicObject.h"
#include "Scripts/SceneLoading.h"
#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

void MainMenuScript::Start() {
  World& w = world();
  Prefs& prefs = w.Get<Prefs>();
  // The target is local y 0, so the position the scene gives the panel is where the glide starts:
  // 1 s of delay, then 0.55 s of movement.
  w.Get<Tweener>().MoveLocalY(&gameObject(), 0, 0.55f).SetDelay(1).SetEase(Ease::OutExpo);

  // Only the disabled pictures are set here; a switch that is on keeps the sprite the scene gave
  // its button.
  if (prefs.GetInt(PrefKeys::Sfx, 0) == 1 && sfxBtn) sfxBtn->sprite = sfxDisabled;
  if (prefs.GetInt(PrefKeys::Mfx, 0) == 1 && mfxBtn) mfxBtn->sprite = mfxDisabled;

  if (!w.FindWithTag(MusicObject::kTag) && prefs.GetInt(PrefKeys::Mfx, 0) == 0)
    MusicObject::Create(w);

  if (w.Find(AdsManager::kName)) {
    adsManager = AdsManager::Find(w);
    if (adsManager) adsManager->ShowBanner(1);
  } else if (GameObject* made = w.Instantiate(AdsManager::kTemplate)) {
    w.DontDestroyOnLoad(made);
    // The lookup above goes by this name, so the new object must carry it for later openings of
    // the menu to find it instead of making another.
    made->name = AdsManager::kName;
    adsManager = made->GetComponent<AdsManager>();
  }

  if (Constansts::isFromGamePlay) {
    const int n = prefs.GetInt(PrefKeys::CBAdCount, 0);
    if (adsManager) adsManager->ShowAdmobInterstitial();
    prefs.SetInt(PrefKeys::CBAdCount, n + 1);
    StartCoroutine(ShowRateDialog());
  }
  prefs.SetInt(PrefKeys::FirstTime, 1);
  LogEvent("MainMenu");
  // Cleared only after the test above has used it, so one return from gameplay gives one
  // interstitial and one rate dialog.
  Constansts::isFromGamePlay = false;
}

void MainMenuScript::Update() {
  if (!world().Get<Input>().GetKeyDown("escape")) return;
  // Tested first, so that a key press meant for the controls dialog leaves the other two dialogs
  // untouched.
  if (controlsDialog && controlsDialog->activeSelf()) return;
  if (rateDialog && rateDialog->activeSelf()) rateDialog->SetActive(false);
  if (exitDialog) exitDialog->SetActive(true);
}

Coroutine MainMenuScript::ShowRateDialog() {
  co_await WaitForSeconds(kRateDelay);
  if (exitDialog && exitDialog->activeSelf()) co_return;
  if (rateDialog) rateDialog->SetActive(true);
}

void MainMenuScript::ButtonClick() {
  if (buttonSound && Sfx::EffectsOn(world().Get<Prefs>())) buttonSound->Play();
}

// Holds the null test for the coordinator, so the handlers can log without checking for it.
void MainMenuScript::LogEvent(const std::string& name) {
  if (adsManager) adsManager->LogEvent(name);
}

void MainMenuScript::PlayClicked(GameObject*) {
  ButtonClick();
  // Set as soon as play is pressed, so going to the mode selection and straight back already
  // counts as a return from gameplay.
  Constansts::isFromGamePlay = true;
  LogEvent("PlayClicked");
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::ModeSelectionScene);
}

void MainMenuScript::SettingsClicked() {
  ButtonClick();
  if (mfxBtn && sfxBtn) {
    // The music toggle's state decides for all three buttons, which keeps them moving together.
    // Nothing here deactivates them: hiding is left to whatever answers "AnimateOut", and until
    // the music toggle is inactive another press sends that message again.
    const bool shown = mfxBtn->gameObject().activeSelf();
    for (GameObject* b : {&mfxBtn->gameObject(), &sfxBtn->gameObject(), controlsBtn}) {
      if (!b) continue;
      if (shown)
        b->SendMessage("AnimateOut");
      else
        b->SetActive(true);
    }
  }
  LogEvent("SettingsClicked");
}

void MainMenuScript::SfxClicked() {
  // The click is heard as effects come on; switching them off is silent.
  if (Sfx::FlipSwitch(world().Get<Prefs>(), PrefKeys::Sfx, sfxBtn, sfxEnabled, sfxDisabled) &&
      buttonSound)
    buttonSound->Play();
}

void MainMenuScript::MfxClicked() {
  World& w = world();
  AudioSource* music = MusicObject::Find(w);
  // FlipSwitch returns the new state, true for on. Switching off stops the music but keeps its
  // object, so switching on again plays that same source; a new object is made only when none was
  // found, as after a start with music off.
  if (!Sfx::FlipSwitch(w.Get<Prefs>(), PrefKeys::Mfx, mfxBtn, mfxEnabled, mfxDisabled)) {
    if (music) music->Stop();
  } else if (music) {
    music->Play();
  } else {
    MusicObject::Create(w);
  }
}

void MainMenuScript::ControlsClicked() {
  ButtonClick();
  if (controlsDialog) controlsDialog->SetActive(true);
  LogEvent("ControlsClicked");
}

void MainMenuScript::RateUsClicked(GameObject*) {
  ButtonClick();
  LogEvent("RateUsMMClicked");
  world().application.OpenURL(GameLinks::StoreLink(packageName));
}

void MainMenuScript::MoreAppsClicked() {
  ButtonClick();
  LogEvent("MoreApps Clicked");
  world().application.OpenURL(moreAppsUrl);
}

void MainMenuScript::PPClicked() {
  ButtonClick();
  LogEvent("PP Clicked");
  world().application.OpenURL(privacyPolicyUrl);
}

void MainMenuScript::FBLikedClicked() {
  ButtonClick();
  LogEvent("FBLikeClicked");
  world().application.OpenURL(socialPageUrl);
}

const MethodTable& MainMenuScript::Methods() const {
  // Play and rate take the pressed button in the design; no binding passes it.
  static const MethodTable table{Method("PlayClicked", &MainMenuScript::PlayClicked),
                                 Method("SettingsClicked", &MainMenuScript::SettingsClicked),
                                 Method("SfxClicked", &MainMenuScript::SfxClicked),
                                 Method("MfxClicked", &MainMenuScript::MfxClicked),
                                 Method("ControlsClicked", &MainMenuScript::ControlsClicked),
                                 Method("RateUsClicked", &MainMenuScript::RateUsClicked),
                                 Method("MoreAppsClicked", &MainMenuScript::MoreAppsClicked),
                                 Method("PPClicked", &MainMenuScript::PPClicked),
                                 Method("FBLikedClicked", &MainMenuScript::FBLikedClicked)};
  return table;
}
