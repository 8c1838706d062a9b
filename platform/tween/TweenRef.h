// A handle to one tween, by id. It never dangles: once the tween has finished, been cancelled or
// replaced, or its object is gone, alive() is false and every setter does nothing. Setters
// return the handle so that a tween is configured in one chain:
//
//   tweener.MoveLocal(dialog, Vector3::zero(), 0.55f).SetDelay(0.2f).SetOnComplete(
//       &gameObject(), "PauseEverything");
//
// Configure a tween right after creating it, before it starts moving: the delay, speed, ease,
// start value and loop are read when the motion begins.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/MethodTable.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

class GameObject;
class Tweener;
struct Tween;

class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Tweener* tweener, uint64_t id) : tweener_(tweener), id_(id) {}

  // Seconds (scaled or unscaled like the tween itself) before the motion begins; negative is 0.
  TweenRef& SetDelay(float seconds);
  // The curve of the motion; OutExpo unless set.
  TweenRef& SetEase(Ease ease);
  // Duration = distance / speed (units, or degrees for rotations, per second), measured when the
  // motion begins. A speed of zero or less is refused with a log line; the duration stays.
  TweenRef& SetSpeed(float unitsPerSecond);
  // Out to the target and back to the start value, `count` round trips (1: out once and back
  // once); -1 (any negative) forever, without completion; 0 goes out once and stays.
  TweenRef& SetLoopPingPong(int count = -1);
  // Advance on real time, whatever the global time scale (delay included).
  TweenRef& SetIgnoreTimeScale(bool unscaled = true);
  // Starts from this value instead of the one the object has when the motion begins; one-number
  // tweens use its x.
  TweenRef& SetFrom(Vector3 from);
  // Called once when the tween ends, after the end value is applied; replaces an earlier
  // completion. Never called for a cancelled, replaced or dropped tween, nor a forever loop.
  TweenRef& SetOnComplete(std::function<void()> callback);
  // At the end, the named message `method` (with `arg`) to every component of `target`, if the
  // target still exists then; a name no component declares is ignored.
  TweenRef& SetOnComplete(GameObject* target, const std::string& method, MessageArg arg = {});
  // Value tweens: called with the current value every frame the tween moves, the end value last.
  TweenRef& SetOnUpdate(std::function<void(float)> callback);

  // True while the tween is waiting or moving.
  bool alive() const { return Get() != nullptr; }
  // 0 for a handle to no tween.
  uint64_t id() const { return id_; }

 private:
  Tween* Get() const;
  Tweener* tweener_ = nullptr;
  uint64_t id_ = 0;
};
