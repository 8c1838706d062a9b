// Runs a parsed automation script against the live game, one step between frames: the app calls
// Tick() before every frame, and Tick() runs the commands that take no time, then returns true
// while the current command needs frames (wait, frames, until, key, tap, ...), false once the
// script is over. Player input goes through Input's queues, the same paths a player's takes.
//
// Commands that need a layer the app has not wired (hooks left empty) make the script
// unrunnable: Unsupported() names the first one so the app can refuse it before it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/app/Script.h"
#include "platform/math/Vector3.h"

class GameContent;
class GameObject;
class World;

struct ScriptHooks {
  // Screen point (pixels, origin bottom left) of the button bound to `handler`.
  std::function<bool(const std::string& handler, Vector2& point, std::string& error)> findClick;
  std::function<bool(const std::string& handler, bool down, Vector2& point, std::string& error)>
      findPointer;
  std::function<bool(Vector2& centre, float& radius, std::string& error)> findJoystick;
  std::function<Vector2(Vector2 canvasPoint)> canvasToScreen;
  // First text label on the active object NAME (or "@Class") or below it.
  std::function<std::optional<std::string>(const std::string& target)> textOf;
  // The label on this very object, for dumps.
  std::function<std::optional<std::string>(GameObject& object)> ownText;
  std::function<bool(const std::string& clip)> wasPlayed;
  std::function<void()> clearPlayed;
  std::function<bool()> audioPaused;
  std::function<bool(const std::string& path, std::string& error)> screenshot;
  // Steers towards the nearest active object named or tagged `target`; returns true while it
  // is still working, false when done, with `error` set on a time-out.
  std::function<bool(const std::string& target, double timeout, bool first, std::string& error)>
      seekStep;
};

class ScriptRunner {
 public:
  ScriptRunner(World& world, GameContent& content, ScriptHooks hooks, Script script);

  // The first command whose layer is not wired, as "FILE:LINE: ..."; empty when all are.
  std::string Unsupported() const;
  bool Tick();

  int failures() const { return failures_; }
  bool quitRequested() const { return quit_; }

 private:
  struct Outcome {
    bool holds;
    std::string found;
  };
  // One step of the current command; true when it needs a frame before the next step.
  bool Step(const ScriptCommand& c);
  Outcome Evaluate(const ScriptCheck& check);
  std::string Describe(const ScriptCheck& check) const;
  void Fail(const ScriptCommand& c, const std::string& text);
  bool AnyActiveWithClass(const std::string& className) const;
  void PointerDown(Vector2 point);
  void PointerMove(Vector2 point);
  void PointerUp();

  World& world_;
  GameContent& content_;
  ScriptHooks hooks_;
  Script script_;
  size_t next_ = 0;
  int phase_ = 0;  // step within the current command
  long framesLeft_ = 0;
  int repeat_ = 0;  // seekall's remaining seeks
  int failures_ = 0;
  bool quit_ = false;
  bool joystickHeld_ = false;
  Vector2 pointer_;
  Vector2 joystickCentre_;
  float joystickRadius_ = 0;
};
