/*
 * Loops in one coroutine, where each pass queues the tweens of one wiggle and a countdown picks
 * the wait before the next.
 */
#include "Scripts/ButtonAnimationScript.h"

#include "platform/core/World.h"
#include "platform/tween/Tweener.h"

void ButtonAnimationScript::Start() {
  StartCoroutine(AnimateButton(delay));
}

Coroutine ButtonAnimationScript::AnimateButton(float wait) {
  GameObject* button = &gameObject();
  for (;;) {
    co_await WaitForSeconds(wait);
    Tweener& tweener = world().Get<Tweener>();
    if (animCount == 3) tweener.Scale(button, {1.05f, 1.05f, 1.05f}, 0.15f).SetEase(Ease::Linear);
    // The three turns are queued together and follow each other through their delays: 0 to 0.15 s,
    // 0.15 to 0.45 s and 0.45 to 0.6 s.
    tweener.RotateZWorld(button, -3.5f, 0.15f).SetEase(Ease::Linear);
    tweener.RotateZWorld(button, 3.5f, 0.3f).SetDelay(0.15f).SetEase(Ease::Linear);
    tweener.RotateZWorld(button, 0, 0.15f).SetDelay(0.45f).SetEase(Ease::Linear);
    --animCount;
    if (animCount < 1) {
      // The count has gone 3, 2, 1, 0, so this was the third wiggle; the button shrinks back
      // during its last turn.
      animCount = 3;
      tweener.Scale(button, Vector3::one(), 0.15f).SetDelay(0.45f).SetEase(Ease::Linear);
      wait = delay;
    } else {
      // One wiggle's full length, so the next starts as this one ends.
      wait = 0.6f;
    }
  }
}
