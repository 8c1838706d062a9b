// The tween library: moves, scales, turns and numbers that glide from where they are to a target
// over a time or at a speed, along an ease curve, after an optional delay; plus delayed calls.
// Reached with world.Get<Tweener>(); tweens advance once per frame in the Animate step (after
// timed sequences, before LateUpdate).
//
// What it promises:
// - Timing is that of timed sequences: scaled time unless a tween asks for real time, and a tween
//   requested during a frame first advances in the next one, so that it ends on the first frame
//   at which delay + duration have passed since the request (never in the frame it began).
// - The start value is read when the motion begins (after the delay), not when it is requested,
//   so tweens chained by delays continue from one another.
// - At the end the end value is applied exactly (for a ping-pong: the start value), then the
//   completion runs once.
// - Starting any move (Move, MoveLocal, the one-axis kinds) on an object replaces every move of
//   that object that is pending or running, together with its completion; a panel slid out
//   during its slide-in reverses from where it is. Scale, rotation and value tweens and delayed
//   calls of the same object run side by side.
// - Tweens go on while their object is inactive. A destroyed object's tweens are dropped without
//   completion; so are tweens that belong to no object when a scene is unloaded (their callbacks
//   would reach the old scene).
// - Completions and updates may start, cancel or replace tweens, including their own object's.
//
// Choices: RotateZ/RotateZWorld turn the shorter way round (from 356.5 to 3.5 is +7 degrees);
// a ping-pong count is the number of round trips; a one-axis move leaves the other axes to
// whatever else moves them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRef.h"

class GameObject;
class World;
struct Tween;
enum class TweenKind;

class Tweener : public Subsystem {
 public:
  explicit Tweener(World& world);
  ~Tweener() override;

  // Each starts a tween of `obj` lasting `seconds` (negative is 0) and returns its handle; a null
  // object gives a dead handle and a log line. Distances in world or local units as named.
  TweenRef Move(GameObject* obj, Vector3 to, float seconds);  // world position
  TweenRef MoveX(GameObject* obj, float to, float seconds);   // one world axis
  TweenRef MoveY(GameObject* obj, float to, float seconds);
  TweenRef MoveZ(GameObject* obj, float to, float seconds);
  TweenRef MoveLocal(GameObject* obj, Vector3 to, float seconds);  // local position
  TweenRef MoveLocalX(GameObject* obj, float to, float seconds);   // one local axis
  TweenRef MoveLocalY(GameObject* obj, float to, float seconds);
  TweenRef MoveLocalZ(GameObject* obj, float to, float seconds);
  TweenRef Scale(GameObject* obj, Vector3 to, float seconds);  // local scale
  // The z Euler angle in degrees, local or world; x and y angles are kept.
  TweenRef RotateZ(GameObject* obj, float toDegrees, float seconds);
  TweenRef RotateZWorld(GameObject* obj, float toDegrees, float seconds);
  // A number from `from` to `to`, handed to SetOnUpdate each frame. `owner` (may be null) ties
  // the tween's life to an object.
  TweenRef Value(GameObject* owner, float from, float to, float seconds);
  // Calls `callback` once after `seconds`; `owner` (may be null) as for Value.
  TweenRef DelayedCall(GameObject* owner, float seconds, std::function<void()> callback);

  // Stops every tween and delayed call of that object at once, without completion.
  void Cancel(GameObject* obj);
  // True while the object has a tween waiting or moving.
  bool IsTweening(GameObject* obj) const;
  // Tweens waiting or moving.
  size_t count() const;

  void Animate() override;
  void ObjectDestroyed(GameObject& object) override;
  void SceneUnloading() override;

 private:
  friend class TweenRef;
  TweenRef Add(TweenKind kind, GameObject* obj, Vector3 to, float seconds, int axis = 0);
  // The live tween with that id, or nullptr.
  Tween* Find(uint64_t id) const;
  void Step(Tween& t, float dt);
  void Begin(Tween& t, GameObject* obj);
  void Apply(Tween& t, GameObject* obj, Vector3 value);

  World& world_;
  // unique_ptr keeps each tween in place while callbacks append to the list during Animate;
  // finished and cancelled ones are only marked dead and swept at the end of Animate.
  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
};
