// Runs a parsed automation script against the live game, one step between frames: the app calls
// Tick() before every frame, and Tick() runs the commands that take no time, then returns true
// while the current command needs frames (wait, frames, until, key, tap, ...), false once the
// script is over. Player input goes through Input's queues, the same paths a player's takes;
// what a command looks at (buttons, labels, sounds) is read from the scene as it is when the
// command runs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/GameContent.h"
#include "platform/app/Script.h"
#include "platform/math/Vector3.h"

class GameObject;
class Monkey;
class World;

class ScriptRunner {
 public:
  // `seed` is the run's, for the random player of `monkey`.
  ScriptRunner(World& world, GameContent& content, Script script, uint64_t seed = 1);
  ~ScriptRunner();

  bool Tick();

  int failures() const { return failures_; }
  bool quitRequested() const { return quit_; }

 private:
  struct Outcome {
    bool holds;
    std::string found;
  };
  // One step of the current command; true when it needs a frame before the next step.
  using StepFn = bool (ScriptRunner::*)(const ScriptCommand&);
  bool Step(const ScriptCommand& c);
  bool RunFrames(const ScriptCommand& c);
  bool RunUntil(const ScriptCommand& c);
  bool RunExpect(const ScriptCommand& c);
  bool RunKey(const ScriptCommand& c);
  bool RunHold(const ScriptCommand& c);
  bool RunSet(const ScriptCommand& c);
  bool RunGoto(const ScriptCommand& c);
  bool RunDump(const ScriptCommand& c);
  bool RunLog(const ScriptCommand& c);
  bool RunHash(const ScriptCommand& c);
  bool RunQuit(const ScriptCommand& c);
  bool RunClearPlayed(const ScriptCommand& c);
  bool RunScreenshot(const ScriptCommand& c);
  bool RunTap(const ScriptCommand& c);
  bool RunPress(const ScriptCommand& c);
  bool RunJoystick(const ScriptCommand& c);
  bool RunSeek(const ScriptCommand& c);
  bool RunMonkey(const ScriptCommand& c);
  bool RunContextLoss(const ScriptCommand& c);
  bool RunMemory(const ScriptCommand& c);
  // Kilobytes resident, once the memory the game has freed has gone back to the system.
  static long ResidentKilobytesReturned();

  Outcome Evaluate(const ScriptCheck& check);
  std::string Describe(const ScriptCheck& check) const;
  void Fail(const ScriptCommand& c, const std::string& text);
  void PointerDown(Vector2 point);
  void PointerUp();

  World& world_;
  GameContent& content_;
  std::vector<StateField> fields_;
  Script script_;
  uint64_t seed_;
  std::unique_ptr<Monkey> monkey_;
  std::vector<std::string> visited_;  // every scene loaded so far, in the order first reached
  // The renderer's count of frames drawn before each of the last frames, newest last.
  std::deque<int> drawnBefore_;
  long memoryMark_ = -1;  // kB resident at the last `memory`; -1 before one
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
