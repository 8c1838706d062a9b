/*
 * Keeps a list of tweens and carries the live ones through delay, start and motion once per frame.
 * The starting methods go through Add(), which records the target value and time without reading
 * the object's current value. Animate() then hands each tween to Step(), which calls Begin() once
 * when the delay is over and Apply() with the eased value from then on. Cancelling, replacing and
 * finishing only set `dead`, since callbacks run in the middle of that walk and can reach the same
 * list.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/tween/internal/Tween.h"

namespace {
// Slack for comparing sums of frame times with a delay or duration: sums of 1/60 s are not exact.
constexpr double kTimeSlack = 1e-6;

bool IsMove(TweenKind kind) {
  return kind == TweenKind::Move || kind == TweenKind::MoveLocal || kind == TweenKind::MoveAxis ||
         kind == TweenKind::MoveLocalAxis;
}

bool IsOneNumber(TweenKind kind) {
  return kind != TweenKind::Move && kind != TweenKind::MoveLocal && kind != TweenKind::Scale;
}

float& Axis(Vector3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
}  // namespace

Tweener::Tweener(World& world) : world_(world) {}
Tweener::~Tweener() = default;

// ---------------------------------------------------------------- starting

TweenRef Tweener::Add(TweenKind kind, GameObject* obj, Vector3 to, float seconds, int axis) {
  bool needsObject = kind != TweenKind::Value && kind != TweenKind::Call;
  // Only value tweens and calls may run without an object; Begin() and Apply() rely on this when
  // they use the transform unchecked for the other kinds.
  if (needsObject && !obj) {
    world_.log.Error("tween not started: no object to move");
    return {};
  }
  if (IsMove(kind)) {
    // One-axis moves count as well, so a MoveY started during a MoveX of the same object ends the
    // MoveX.
    for (auto& t : tweens_)
      if (!t->dead && t->owned && t->target.id() == obj->id() && IsMove(t->kind)) t->dead = true;
  }
  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  t->kind = kind;
  t->axis = axis;
  t->target = ObjectRef(obj);
  t->owned = obj != nullptr;
  t->to = to;
  t->seconds = std::max(0.0f, seconds);
  // A tween requested in frame 120 is skipped by Animate() in that frame and first advances in
  // frame 121; one made between frames gets -1 and advances at the next Animate().
  t->bornFrame = world_.inFrame() ? world_.time.frameCount : -1;
  // The id is copied out first because `t` is empty once it has been moved into the list.
  uint64_t id = t->id;
  tweens_.push_back(std::move(t));
  return TweenRef(this, id);
}

TweenRef Tweener::Move(GameObject* obj, Vector3 to, float seconds) {
  return Add(TweenKind::Move, obj, to, seconds);
}
TweenRef Tweener::MoveX(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveAxis, obj, {to, 0, 0}, seconds, 0);
}
TweenRef Tweener::MoveY(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveAxis, obj, {to, 0, 0}, seconds, 1);
}
TweenRef Tweener::MoveZ(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveAxis, obj, {to, 0, 0}, seconds, 2);
}
TweenRef Tweener::MoveLocal(GameObject* obj, Vector3 to, float seconds) {
  return Add(TweenKind::MoveLocal, obj, to, seconds);
}
TweenRef Tweener::MoveLocalX(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveLocalAxis, obj, {to, 0, 0}, seconds, 0);
}
TweenRef Tweener::MoveLocalY(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveLocalAxis, obj, {to, 0, 0}, seconds, 1);
}
TweenRef Tweener::MoveLocalZ(GameObject* obj, float to, float seconds) {
  return Add(TweenKind::MoveLocalAxis, obj, {to, 0, 0}, seconds, 2);
}
TweenRef Tweener::Scale(GameObject* obj, Vector3 to, float seconds) {
  return Add(TweenKind::Scale, obj, to, seconds);
}
TweenRef Tweener::RotateZ(GameObject* obj, float toDegrees, float seconds) {
  return Add(TweenKind::RotateZ, obj, {toDegrees, 0, 0}, seconds);
}
TweenRef Tweener::RotateZWorld(GameObject* obj, float toDegrees, float seconds) {
  return Add(TweenKind::RotateZWorld, obj, {toDegrees, 0, 0}, seconds);
}
TweenRef Tweener::Value(GameObject* owner, float from, float to, float seconds) {
  TweenRef ref = Add(TweenKind::Value, owner, {to, 0, 0}, seconds);
  // The start has to be given here, since Begin() finds no property of the owner to read for this
  // kind.
  return ref.SetFrom({from, 0, 0});
}
TweenRef Tweener::DelayedCall(GameObject* owner, float seconds, std::function<void()> callback) {
  TweenRef ref = Add(TweenKind::Call, owner, {}, seconds);
  // Apply() does nothing for a call; the completion that Step() runs at the end is the whole
  // effect.
  return ref.SetOnComplete(std::move(callback));
}

// ---------------------------------------------------------------- stopping and queries

void Tweener::Cancel(GameObject* obj) {
  if (!obj) return;
  for (auto& t : tweens_)
    if (t->owned && t->target.id() == obj->id()) t->dead = true;
}

bool Tweener::IsTweening(GameObject* obj) const {
  if (!obj) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->dead && t->owned && t->target.id() == obj->id();
  });
}

size_t Tweener::count() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; });
}

// A dead tween may still be in the list until the sweep, but it is reported as gone, so its
// handles stop working at once.
Tween* Tweener::Find(uint64_t id) const {
  // Newest last: a handle is nearly always configured right after its tween was made.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if ((*it)->id == id) return (*it)->dead ? nullptr : it->get();
  return nullptr;
}

void Tweener::ObjectDestroyed(GameObject& object) {
  Cancel(&object);
}

// Tweens with an owner are left alone here; they are dropped when that object is destroyed.
void Tweener::SceneUnloading() {
  for (auto& t : tweens_)
    if (!t->owned) t->dead = true;
}

// ---------------------------------------------------------------- advancing

void Tweener::Animate() {
  const Time& time = world_.time;
  // By index and up to the size at entry: callbacks may append; tweens they add wait for the
  // next frame anyway.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = *tweens_[i];
    if (t.dead || t.bornFrame == time.frameCount) continue;
    Step(t, t.unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // Erasing waits until the loop is over: doing it earlier would shift the indices and could free
  // a tween whose callback is still running.
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void Tweener::Step(Tween& t, float dt) {
  GameObject* obj = nullptr;
  if (t.owned) {
    obj = t.target.get();
    if (!obj) {
      t.dead = true;
      return;
    }
  }
  t.elapsed += dt;
  if (!t.started) {
    // Twelve frames of 1/60 s may add up to slightly less than a 0.2 s delay; the slack keeps the
    // start from slipping to the thirteenth.
    if (t.elapsed + kTimeSlack < t.delay) return;
    t.started = true;
    Begin(t, obj);
  }

  // Time beyond the delay counts as motion: with a delay of 0.1 and 0.11 elapsed, 0.01 s has been
  // covered. The clamp covers a start that the slack let in slightly early.
  double moving = std::max(0.0, t.elapsed - t.delay);
  // Legs of `seconds` each: one way out, or out and back per round trip.
  double legs = t.pingPong < 0    ? std::numeric_limits<double>::infinity()
                : t.pingPong == 0 ? 1.0
                                  : 2.0 * t.pingPong;
  // A zero-length tween (even a forever loop) ends on its first frame.
  bool finished = t.seconds <= 0 || moving + kTimeSlack >= legs * t.seconds;
  // Two round trips with legs of 0.5 s end after 4 x 0.5 = 2 s. The zero-length test must come
  // first, as infinity times 0 is NaN and would never compare as finished; it also keeps the
  // division below away from zero.
  if (finished) {
    Apply(t, obj, t.pingPong != 0 ? t.from : t.to);
    if (t.dead) return;  // an update callback cancelled it
    // Marked before the completion runs, so that inside it IsTweening() and the handle already see
    // this tween as ended.
    t.dead = true;
    std::function<void()> done = std::move(t.onComplete);
    if (done) done();
    return;
  }
  double legTime = moving / t.seconds;
  double leg = std::floor(legTime);
  float fraction = static_cast<float>(legTime - leg);
  // With legs of 0.5 s, 0.8 s of motion gives 1.6 legs: leg 1, fraction 0.6, turned into 0.4.
  // Flipping before the ease makes the way back retrace the same curve in reverse.
  if (static_cast<long long>(leg) % 2 == 1) fraction = 1 - fraction;  // on the way back
  // The lerp must not clamp, or the overshoot and pull-back of the back curves would be cut off.
  Apply(t, obj, Vector3::LerpUnclamped(t.from, t.to, EaseValue(t.ease, fraction)));
}

void Tweener::Begin(Tween& t, GameObject* obj) {
  if (!t.hasFrom) {
    Transform* tr = obj ? &obj->transform() : nullptr;
    switch (t.kind) {
      case TweenKind::Move:
        t.from = tr->position();
        break;
      case TweenKind::MoveLocal:
        t.from = tr->localPosition;
        break;
      case TweenKind::MoveAxis: {
        Vector3 p = tr->position();
        t.from = {Axis(p, t.axis), 0, 0};
      } break;
      case TweenKind::MoveLocalAxis:
        t.from = {Axis(tr->localPosition, t.axis), 0, 0};
        break;
      case TweenKind::Scale:
        t.from = tr->localScale;
        break;
      case TweenKind::RotateZ:
        t.from = {tr->localEulerAngles().z, 0, 0};
        break;
      case TweenKind::RotateZWorld:
        t.from = {tr->eulerAngles().z, 0, 0};
        break;
      case TweenKind::Value:
      case TweenKind::Call:
        break;
    }
  }
  // Clears y and z, which SetFrom() may have filled, so that the distance measured for a speed is
  // that of the single number.
  if (IsOneNumber(t.kind)) t.from = {t.from.x, 0, 0};
  // From 350 to 10 the target becomes 370, so the plain lerp turns 20 degrees through 360 instead
  // of 340 backwards. This has to precede the speed calculation, which measures the same
  // difference.
  if (t.kind == TweenKind::RotateZ || t.kind == TweenKind::RotateZWorld)
    t.to.x = t.from.x + Mathf::DeltaAngle(t.from.x, t.to.x);
  // Needs the final `from` and `to`: 90 units at 30 per second take 3 s. No distance gives 0 s,
  // and Step() then finishes the tween in this same frame.
  if (t.speed > 0) t.seconds = (t.to - t.from).magnitude() / t.speed;
}

void Tweener::Apply(Tween& t, GameObject* obj, Vector3 v) {
  Transform* tr = obj ? &obj->transform() : nullptr;
  switch (t.kind) {
    case TweenKind::Move:
      tr->SetPosition(v);
      break;
    case TweenKind::MoveLocal:
      tr->localPosition = v;
      break;
    case TweenKind::MoveAxis: {
      Vector3 p = tr->position();
      Axis(p, t.axis) = v.x;
      tr->SetPosition(p);
    } break;
    case TweenKind::MoveLocalAxis:
      Axis(tr->localPosition, t.axis) = v.x;
      break;
    case TweenKind::Scale:
      tr->localScale = v;
      break;
    case TweenKind::RotateZ: {
      Vector3 e = tr->localEulerAngles();
      tr->SetLocalEulerAngles({e.x, e.y, v.x});
    } break;
    case TweenKind::RotateZWorld: {
      Vector3 e = tr->eulerAngles();
      tr->SetEulerAngles({e.x, e.y, v.x});
    } break;
    case TweenKind::Value:
      if (t.onUpdate) t.onUpdate(v.x);
      break;
    case TweenKind::Call:
      break;
  }
}
