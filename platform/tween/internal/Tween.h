// One tween as the Tweener keeps it; internal to the tween module (game code holds a TweenRef).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

enum class TweenKind {
  Move,           // world position
  MoveLocal,      // local position
  MoveAxis,       // one world axis (`axis`)
  MoveLocalAxis,  // one local axis (`axis`)
  Scale,          // local scale
  RotateZ,        // local z angle, degrees
  RotateZWorld,   // world z angle, degrees
  Value,          // a number handed to onUpdate
  Call,           // no value: only the completion, after `seconds`
};

struct Tween {
  uint64_t id = 0;
  TweenKind kind = TweenKind::Value;
  int axis = 0;        // 0 x, 1 y, 2 z for the one-axis moves
  ObjectRef target;    // the object moved, or the owner of a value tween or call
  bool owned = false;  // false: a value tween or call that belongs to no object
  // One-number kinds keep their number in x, with y and z at 0.
  Vector3 from, to;
  bool hasFrom = false;  // `from` was given; otherwise it is read when the motion begins
  float seconds = 0;     // one leg; replaced by distance / speed when a speed is set
  float delay = 0;
  float speed = 0;  // units (or degrees) per second; 0: use `seconds`
  Ease ease = Ease::OutExpo;
  int pingPong = 0;  // round trips (out and back); -1 forever; 0: one leg out, no return
  bool unscaled = false;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;

  double elapsed = 0;  // seconds advanced so far, delay included
  bool started = false;
  bool dead = false;   // finished or cancelled; removed after the current update
  int bornFrame = -1;  // the frame it was created in (-1: between frames); not advanced then
};
