// The automation bot behind `seek`: it plays as a person would, steering the whale (the object
// named "Whale") with the on-screen joystick — sideways turns it, up and down make it rise and
// dive (the other way round when the player chose inverted controls) — and holding the move
// button (the element bound to MovePressed), towards the nearest active object whose tag or name
// is the target. A seek is done when the whale has touched the target (a trigger contact seen on
// the whale) or the target is destroyed or deactivated; it is over without failing once the
// level is won or lost, and fails when its time runs out. Only the real pointer paths are used:
// a finger on the joystick, a finger on the move button.
#pragma once

#include <string>

#include "platform/app/GameContent.h"
#include "platform/core/ObjectRef.h"
#include "platform/math/Vector3.h"

class GameObject;
class World;

class SeekBot {
 public:
  // One frame of steering; `start` begins a new seek with `timeoutSeconds` to reach the target.
  SeekStatus Step(World& world, const std::string& target, double timeoutSeconds, bool start,
                  std::string& error);

 private:
  SeekStatus Start(World& world, const std::string& target, double timeoutSeconds,
                   std::string& error);
  // Lets go of the joystick and the move button and stops recording contacts.
  void Release(World& world);

  ObjectRef whale_;
  ObjectRef target_;
  long framesLeft_ = 0;
  bool joystickDown_ = false;
  bool moveDown_ = false;
  Vector2 joystickCentre_;
  float joystickRadius_ = 0;
  Vector2 movePoint_;
};
