/*
 * Sends both modes through Choose, which records the level number in the shared game state before
 * leaving, so later scenes can tell career from free mode by that number alone. Every way out
 * except the promotion tap goes through the loading screen.
 */
#include "Scripts/ModeSelectionScript.h"

#include "AdsScripts/AdsManager.h"
#include "GameState/Constansts.h"
#include "GameState/SceneNames.h"
#include "Scripts/GameLinks.h"
#include "Scripts/SceneLoading.h"
#include "Scripts/Sfx.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

void ModeSelectionScript::Start() {
  adsManager = AdsManager::Find(world());
  // The main menu asks for banner 1 on a coordinator that outlives scene changes, so it has to be
  // hidden explicitly here.
  if (adsManager) adsManager->HideBanner(1);
}

void ModeSelectionScript::Update() {
  // The key runs the same handler as the back button, so the two cannot drift apart.
  if (world().Get<Input>().GetKeyDown("escape")) BackClicked();
}

// Stores the number before asking for the next scene; a missing sound component only costs the
// click.
void ModeSelectionScript::Choose(int levelNum) {
  if (sfx) sfx->PlayButtonSound();
  Constansts::levelNum = levelNum;
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::SelectionScene);
}

void ModeSelectionScript::ChallengesClicked() {
  Choose(1);
}

void ModeSelectionScript::FreeModeClicked() {
  Choose(11);
}

void ModeSelectionScript::BackClicked() {
  SceneLoading::LoadThroughLoadingScene(world(), SceneNames::MainMenu);
}

void ModeSelectionScript::BannerAdClicked() {
  world().application.OpenURL(GameLinks::StoreLink(bannerPackage));
}

const MethodTable& ModeSelectionScript::Methods() const {
  static const MethodTable table{
      Method("ChallengesClicked", &ModeSelectionScript::ChallengesClicked),
      Method("FreeModeClicked", &ModeSelectionScript::FreeModeClicked),
      Method("BackClicked", &ModeSelectionScript::BackClicked),
      Method("BannerAdClicked", &ModeSelectionScript::BannerAdClicked)};
  return table;
}
