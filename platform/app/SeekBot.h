// The automation bot behind `seek`: it plays as a person would, steering the whale named
// "Whale" with the on-screen joystick and holding the move button, towards the nearest active
// object whose tag or name is the target, until the whale has touched it (a trigger contact
// seen on the whale), the target is destroyed or deactivated, or the time runs out. Only the
// real pointer paths are used: a finger on the joystick, a finger on the move button.
#pragma once

#include <string>

#include "platform/core/ObjectRef.h"
#include "platform/math/Vector3.h"

class World;

class SeekBot {
 public:
  explicit SeekBot(World& world) : world_(world) {}

  // One frame of steering. `first` starts a new seek. Returns true while still seeking (run a
  // frame and call again), false when done, with `error` set when it failed.
  bool Step(const std::string& target, double timeout, bool first, std::string& error);

 private:
  void Release();
  GameObject* Nearest(const std::string& target, GameObject& whale) const;

  World& world_;
  ObjectRef whale_;
  ObjectRef target_;
  ObjectRef probe_;  // the contact recorder added to the whale
  long framesLeft_ = 0;
  bool joystickDown_ = false;
  bool moveDown_ = false;
  Vector2 joystickCentre_;
  float joystickRadius_ = 0;
  Vector2 movePoint_;
  float lastDistance_ = 0;
};
