/*
 * Turns queued device events into the key, touch, axis and stick state that a frame reads. The
 * Queue methods only append to a queue; PreUpdate clears the one-frame state, applies as much of
 * the queue as fits in one frame, then derives the arrow-key stick and the smoothed axes from the
 * keys now held. The virtual stick is separate from those axes: each source writes its own slot
 * and the getters combine the slots when asked.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kAxisRate = 3.4f;  // units per second: full deflection after about 0.3 s
constexpr float kStickDeadZone = 0.15f;

float MoveTowards(float current, float target, float step) {
  // Reversing direction snaps through zero first, as players expect from a keyboard.
  if (target != 0 && current != 0 && (target > 0) != (current > 0)) current = 0;
  // Landing exactly on the target within one step stops the value from swinging around it. At 60
  // frames a second a step is about 0.057, so 0.97 heading for 1 becomes 1.
  if (std::fabs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}
}  // namespace

Input::Input(World& world) : world_(world) {}

float Input::GetAxisRaw(const std::string& axis) const {
  if (axis == "Horizontal") return (GetKey("d") ? 1.0f : 0.0f) - (GetKey("a") ? 1.0f : 0.0f);
  if (axis == "Vertical") return (GetKey("w") ? 1.0f : 0.0f) - (GetKey("s") ? 1.0f : 0.0f);
  return 0;
}

float Input::GetAxis(const std::string& axis) const {
  if (axis == "Horizontal") return horizontal_;
  if (axis == "Vertical") return vertical_;
  return 0;
}

float Input::GetVirtualAxis(const std::string& axis) const {
  bool horizontal = axis == "Horizontal";
  if (!horizontal && axis != "Vertical") return 0;
  float best = 0;
  for (size_t i = 0; i < sticks_.size(); ++i) {
    if (!Counts(static_cast<StickSource>(i))) continue;
    const Stick& s = sticks_[i];
    float v = horizontal ? s.value.x : s.value.y;
    // Magnitudes are compared but the sign is kept: 0.4 from touch and -1 from the keys give -1.
    // On a tie the earlier source stays.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

bool Input::idle() const {
  // Events that PreUpdate put off count as waiting, and a touch that ended still counts until the
  // next PreUpdate drops it.
  if (!queue_.empty() || !held_.empty() || !touches_.empty()) return false;
  for (const Stick& s : sticks_)
    if (s.held || s.value.x != 0 || s.value.y != 0) return false;
  return true;
}

bool Input::joystickHeld() const {
  for (size_t i = 0; i < sticks_.size(); ++i)
    if (sticks_[i].held && Counts(static_cast<StickSource>(i))) return true;
  return false;
}

bool Input::Counts(StickSource source) const {
  return source == StickSource::Touch || keyStickReachable_;
}

void Input::SetVirtualStick(StickSource source, Vector2 value, bool held) {
  Stick& s = sticks_[static_cast<size_t>(source)];
  s.value = {Mathf::Clamp(value.x, -1.0f, 1.0f), Mathf::Clamp(value.y, -1.0f, 1.0f)};
  s.held = held;
}

const Touch* Input::FindTouch(int fingerId) const {
  // The pointer leads into touches_, so it must not be kept past the next PreUpdate, which erases
  // and adds entries.
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::QueueKeyDown(const std::string& name) {
  queue_.push_back({EventKind::KeyDown, name, 0, {}});
}
void Input::QueueKeyUp(const std::string& name) {
  queue_.push_back({EventKind::KeyUp, name, 0, {}});
}
void Input::QueuePointerDown(int id, Vector2 p) {
  queue_.push_back({EventKind::PointerDown, "", id, p});
}
void Input::QueuePointerMove(int id, Vector2 p) {
  queue_.push_back({EventKind::PointerMove, "", id, p});
}
void Input::QueuePointerUp(int id, Vector2 p) {
  queue_.push_back({EventKind::PointerUp, "", id, p});
}
void Input::QueueGamepadStick(Vector2 v) {
  queue_.push_back({EventKind::Stick, "", 0, v});
}
void Input::QueueReleaseAll() {
  queue_.push_back({EventKind::ReleaseAll, "", 0, {}});
}

void Input::PreUpdate() {
  down_.clear();
  up_.clear();
  // Touches that ended last frame are gone; the others are stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  // A release whose press is in this same batch, a press whose release is, and a move of a
  // finger that went down in it wait for the next frame (with everything queued after them), so
  // that every press and every release is seen for at least one frame, where it happened.
  std::vector<Event> batch;
  // The swap leaves queue_ empty, so events put off below go back in their order, ahead of
  // whatever devices queue later.
  batch.swap(queue_);
  std::unordered_set<std::string> keysChanged;
  std::unordered_set<int> fingersChanged;
  bool deferRest = false;
  for (Event& e : batch) {
    bool clash = false;
    switch (e.kind) {
      case EventKind::KeyDown:
      case EventKind::KeyUp:
        // insert reports false for a key already seen in this batch: after "c" down, "c" up
        // clashes and waits, leaving "c" held for this frame.
        clash = !keysChanged.insert(e.key).second;
        break;
      case EventKind::PointerDown:
      case EventKind::PointerUp:
        clash = !fingersChanged.insert(e.fingerId).second;
        break;
      case EventKind::PointerMove:
        clash = fingersChanged.count(e.fingerId) != 0;
        break;
      case EventKind::ReleaseAll:
        clash = !keysChanged.empty() || !fingersChanged.empty();
        break;
      default:
        break;
    }
    if (deferRest || clash) {
      deferRest = true;
      queue_.push_back(std::move(e));
      continue;
    }
    Apply(e);
  }

  // Must follow the batch, since it reads the keys held after it.
  UpdateArrowStick();
  // Unscaled time keeps the axes moving at the same rate whatever the game's time scale.
  float step = kAxisRate * world_.time.unscaledDeltaTime;
  horizontal_ = MoveTowards(horizontal_, GetAxisRaw("Horizontal"), step);
  vertical_ = MoveTowards(vertical_, GetAxisRaw("Vertical"), step);
}

void Input::Apply(const Event& e) {
  switch (e.kind) {
    case EventKind::KeyDown:
      // A repeated down for a key already held is no new press. A key pressed while covered still
      // enters held_, so uncovering does not produce a late press.
      if (!held_.count(e.key)) {
        held_.insert(e.key);
        if (!keysCovered_) down_.insert(e.key);
      }
      break;
    case EventKind::KeyUp:
      if (held_.erase(e.key)) up_.insert(e.key);
      break;
    case EventKind::PointerDown: {
      // A new press of a finger that ended in the same batch was put off, so the ended touch is
      // gone before this check sees the press.
      if (FindTouch(e.fingerId)) break;
      touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
      break;
    }
    case EventKind::PointerMove:
      for (Touch& t : touches_) {
        if (t.fingerId != e.fingerId || t.phase == TouchPhase::Ended) continue;
        // Moves within one batch add up: from x 10 to 14 to 20 gives a delta of 10.
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      }
      break;
    case EventKind::PointerUp:
      for (Touch& t : touches_) {
        if (t.fingerId != e.fingerId) continue;
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        t.phase = TouchPhase::Ended;
      }
      break;
    case EventKind::Stick: {
      bool held = e.position.magnitude() >= kStickDeadZone;
      // Inside the dead zone the value becomes zero; outside it passes unscaled, so 0.15 stays
      // 0.15.
      SetVirtualStick(StickSource::Gamepad, held ? e.position : Vector2{}, held);
      break;
    }
    case EventKind::ReleaseAll:
      for (const std::string& k : held_) up_.insert(k);
      held_.clear();
      for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
      // The arrow-key stick needs no reset here, because UpdateArrowStick recomputes it from the
      // emptied held_. The touch source keeps its value.
      SetVirtualStick(StickSource::Gamepad, {}, false);
      break;
  }
}

void Input::UpdateArrowStick() {
  float h = (GetKey("right") ? 1.0f : 0.0f) - (GetKey("left") ? 1.0f : 0.0f);
  float v = (GetKey("up") ? 1.0f : 0.0f) - (GetKey("down") ? 1.0f : 0.0f);
  // Taken from the keys, not the deflection: left and right together cancel to 0 yet still hold
  // the stick.
  bool held = GetKey("right") || GetKey("left") || GetKey("up") || GetKey("down");
  SetVirtualStick(StickSource::Keys, {h, v}, held);
}
