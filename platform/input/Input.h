// Keys, pointers and touches, axes and the on-screen joystick's shared state, as the game reads
// them each frame. Devices (the window, automation scripts) queue events at any time; the queue
// is applied at the start of the next frame, so every read inside a frame sees the same state.
//
// - Keys by lower-case name: "escape" (the back key; Android's back button maps to it),
//   "space", "c", "p", letters, "up", "down", "left", "right", "gamepad a", "gamepad b", ...
//   A key pressed and released between two frames is still seen held for one frame.
// - The engine's own axes "Horizontal" (A/D) and "Vertical" (W/S) move towards their target at
//   3.4 units per real second (full deflection after about 0.3 s) and back to 0 as fast.
// - The on-screen joystick's virtual axes "Horizontal"/"Vertical" in [-1, 1] and the flag "a
//   finger holds the joystick" are plain state fed by several sources: the touch joystick, the
//   arrow keys and a gamepad's left stick. Per axis, the largest deflection wins; the flag is
//   true while any source holds the stick.
// - Pointers (mouse as touch 0, real touches) in screen pixels, origin at the bottom left.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/math/Vector3.h"

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class StickSource { Touch = 0, Keys = 1, Gamepad = 2 };

class Input : public Subsystem {
 public:
  explicit Input(World& world);

  // ---- keys (this frame)
  bool GetKey(const std::string& name) const { return held_.count(name) != 0; }
  bool GetKeyDown(const std::string& name) const { return down_.count(name) != 0; }
  bool GetKeyUp(const std::string& name) const { return up_.count(name) != 0; }
  bool anyKeyDown() const { return !down_.empty(); }
  // While something covers the whole game (a full-screen ad on a phone takes the keys, the back
  // key among them), key presses are not seen as presses: GetKeyDown stays false; keys still
  // read as held or released.
  void SetKeysCovered(bool covered) { keysCovered_ = covered; }

  // ---- the engine's own smoothed axes, "Horizontal" and "Vertical"; 0 for other names
  float GetAxis(const std::string& axis) const;
  // The same without smoothing: -1, 0 or 1.
  float GetAxisRaw(const std::string& axis) const;

  // ---- the on-screen joystick's virtual axes and hold flag
  float GetVirtualAxis(const std::string& axis) const;
  bool joystickHeld() const;
  // Sets one source's deflection (each axis clamped to [-1, 1]) and whether it holds the stick.
  void SetVirtualStick(StickSource source, Vector2 value, bool held);
  // Whether the arrow keys and a gamepad's stick count for the virtual stick (true until told
  // otherwise): the interface clears it while no on-screen joystick could be touched, so that
  // keys act only where a finger could.
  void SetKeyStickReachable(bool reachable) { keyStickReachable_ = reachable; }

  // ---- pointers (this frame): touches that began, moved, stayed or ended
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int fingerId) const;

  // ---- devices queue events
  void QueueKeyDown(const std::string& name);
  void QueueKeyUp(const std::string& name);
  void QueuePointerDown(int fingerId, Vector2 screenPosition);
  void QueuePointerMove(int fingerId, Vector2 screenPosition);
  void QueuePointerUp(int fingerId, Vector2 screenPosition);
  // A gamepad's left stick; deflections under 0.15 count as centred.
  void QueueGamepadStick(Vector2 value);
  // Releases every key and pointer (focus lost).
  void QueueReleaseAll();
  // Whether the player is doing nothing: no event waiting for the next frame, no key or pointer
  // held, no stick deflected.
  bool idle() const;

  void PreUpdate() override;

 private:
  enum class EventKind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Stick, ReleaseAll };
  struct Event {
    EventKind kind;
    std::string key;
    int fingerId = 0;
    Vector2 position;
  };
  struct Stick {
    Vector2 value;
    bool held = false;
  };

  void Apply(const Event& e);
  void UpdateArrowStick();
  bool Counts(StickSource source) const;

  World& world_;
  std::vector<Event> queue_;
  std::unordered_set<std::string> held_, down_, up_;
  std::vector<Touch> touches_;
  std::unordered_map<int, Vector2> lastPositions_;
  float horizontal_ = 0, vertical_ = 0;
  std::array<Stick, 3> sticks_{};
  bool keysCovered_ = false;
  bool keyStickReachable_ = true;
};
