/*
 * Each call looks the tween up again by id in its Tweener and writes the setting straight into it.
 * When the lookup gives null, nothing is changed and the handle is still returned, so a chain goes
 * on. The Tweener is held by plain pointer and has to outlive the use of the handle.
 */
#include "platform/tween/TweenRef.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/World.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/internal/Tween.h"

Tween* TweenRef::Get() const {
  return tweener_ ? tweener_->Find(id_) : nullptr;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  if (Tween* t = Get()) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenRef& TweenRef::SetEase(Ease ease) {
  if (Tween* t = Get()) t->ease = ease;
  return *this;
}

TweenRef& TweenRef::SetSpeed(float unitsPerSecond) {
  Tween* t = Get();
  if (!t) return *this;
  // NaN fails this comparison too and is refused like zero.
  if (unitsPerSecond > 0)
    t->speed = unitsPerSecond;
  else
    tweener_->world_.log.Error("tween speed must be above zero; keeping its duration");
  return *this;
}

TweenRef& TweenRef::SetLoopPingPong(int count) {
  if (Tween* t = Get()) t->pingPong = count < 0 ? -1 : count;
  return *this;
}

TweenRef& TweenRef::SetIgnoreTimeScale(bool unscaled) {
  if (Tween* t = Get()) t->unscaled = unscaled;
  return *this;
}

TweenRef& TweenRef::SetFrom(Vector3 from) {
  if (Tween* t = Get()) {
    t->from = from;
    t->hasFrom = true;
  }
  return *this;
}

TweenRef& TweenRef::SetOnComplete(std::function<void()> callback) {
  if (Tween* t = Get()) t->onComplete = std::move(callback);
  return *this;
}

TweenRef& TweenRef::SetOnComplete(GameObject* target, const std::string& method, MessageArg arg) {
  // Holds the target by reference object, not by pointer, because it may be destroyed long before
  // the tween ends.
  return SetOnComplete([ref = ObjectRef(target), method, arg = std::move(arg)] {
    if (GameObject* o = ref.get()) o->SendMessage(method, arg);
  });
}

TweenRef& TweenRef::SetOnUpdate(std::function<void(float)> callback) {
  if (Tween* t = Get()) t->onUpdate = std::move(callback);
  return *this;
}
