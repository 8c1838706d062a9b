/*
 * Runs both slides through one helper, whose busy flag is cleared by the tween's completion
 * message. Sliding out also starts a coroutine that clears the flag itself, since it switches the
 * object off before the tween has ended.
 */
#include "Scripts/AnimationScript.h"

#include "platform/core/World.h"
#include "platform/tween/Tweener.h"

void AnimationScript::OnEnable() {
  AnimateIn();
}

bool AnimationScript::Slide(float y) {
  if (isAnimting) return false;
  isAnimting = true;
  Tweener& tweener = world().Get<Tweener>();
  // The tween of an earlier slide out can still be pending when the object is switched on again,
  // and would pull against the new one.
  tweener.Cancel(&gameObject());
  tweener.MoveLocalY(&gameObject(), y, time)
      .SetDelay(delay)
      .SetEase(Ease::OutExpo)
      .SetOnComplete(&gameObject(), "OnAnimationComplete");
  return true;
}

void AnimationScript::AnimateIn() {
  Slide(InPosY);
}

void AnimationScript::AnimateOut() {
  if (Slide(OutPosY)) StartCoroutine(Hide());
}

Coroutine AnimationScript::Hide() {
  // With the default `time` of 0.5 the wait is 0.35 s.
  co_await WaitForSeconds(time - 0.15f);
  // Cleared before the object goes off, or the AnimateIn of the next OnEnable would be refused.
  isAnimting = false;
  gameObject().SetActive(false);
}

void AnimationScript::OnAnimationComplete() {
  isAnimting = false;
}

const MethodTable& AnimationScript::Methods() const {
  static const MethodTable table{
      Method("AnimateIn", &AnimationScript::AnimateIn),
      Method("AnimateOut", &AnimationScript::AnimateOut),
      Method("OnAnimationComplete", &AnimationScript::OnAnimationComplete)};
  return table;
}
