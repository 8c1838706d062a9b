/*
 * Start only launches the coroutine; the whale is looked up when it resumes, so one that appears
 * during the wait is still found.
 */
#include "Whale/PlayerSpawnerScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void PlayerSpawnerScript::Start() {
  StartCoroutine(PlaceWhale());
}

Coroutine PlayerSpawnerScript::PlaceWhale() {
  co_await WaitForSeconds(0.05);
  GameObject* whale = world().Find("Whale");
  if (!whale) co_return;
  whale->transform().SetPosition(transform().position());
  whale->transform().SetEulerAngles(transform().eulerAngles());
}
