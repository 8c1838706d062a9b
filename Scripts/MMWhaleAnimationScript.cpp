/*
 * Starts a single timed coroutine that sets one animator flag, looking the Animator up only after
 * the wait and logging an error if there is none.
 */
#include "Scripts/MMWhaleAnimationScript.h"

#include "platform/core/World.h"
#include "platform/render/Animator.h"

void MMWhaleAnimationScript::Start() {
  StartCoroutine(PlayFloatAimation());
}

Coroutine MMWhaleAnimationScript::PlayFloatAimation() {
  co_await WaitForSeconds(5.25);
  if (auto* animator = GetComponent<Animator>())
    animator->SetBool("Float", true);
  else
    world().log.Error("MMWhaleAnimationScript on '" + gameObject().name + "' has no Animator");
}
