/*
 * Applies the display settings immediately and leaves the scene change to a coroutine, so Start
 * returns without blocking during the wait.
 */
#include "Scripts/MainLoadingScene.h"

#include "GameState/SceneNames.h"
#include "platform/core/World.h"

void MainLoadingScene::Start() {
  World& w = world();
  w.time.targetFrameRate = 60;
  w.application.neverSleep = true;
  w.application.autoRotate = true;
  StartCoroutine(LoadScene());
}

Coroutine MainLoadingScene::LoadScene() {
  co_await WaitForSeconds(kWait);
  world().LoadScene(SceneNames::MainMenu);
}
