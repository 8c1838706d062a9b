/*
 * Runs the entrance as two parallel parts that share `delay`: a tween scales the star, while a
 * coroutine raises `canAnimate` so that Update spins it. When `timer` is used up, Update clears
 * the flag before starting the sound coroutine, so the ending runs once.
 */
#include "Scripts/StarAnimationScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/tween/Tweener.h"

void StarAnimationScript::Start() {
  world()
      .Get<Tweener>()
      .Scale(&gameObject(), Vector3::one(), kScaleSeconds)
      .SetDelay(delay)
      .SetEase(Ease::OutBack);
  StartCoroutine(StartAnimating(delay));
}

void StarAnimationScript::Update() {
  if (!canAnimate) return;
  const float dt = world().time.deltaTime;
  // The timer is tested before it is lowered, so the frame that uses it up still rotates and the
  // snap follows one frame later.
  if (timer > 0) {
    transform().Rotate({0, 0, speed * dt});
  } else {
    transform().SetLocalEulerAngles(Vector3::zero());
    canAnimate = false;
    StartCoroutine(PlayStarSound(0));
  }
  timer -= dt * 0.1f;
}

Coroutine StarAnimationScript::StartAnimating(float _delay) {
  co_await WaitForSeconds(_delay);
  canAnimate = true;
}

Coroutine StarAnimationScript::PlayStarSound(float delay) {
  co_await WaitForSeconds(delay);
  if (auto* source = GetComponent<AudioSource>()) source->Play();
}
