// An orbit camera the player turns by dragging fingers over the screen: it circles its target
// (the child "COM" of the object tagged "Car") at `distance`, facing it. Drags in the bottom
// fifth of the screen are left to the controls there; every other touch, in any phase, turns the
// orbit by its movement since the last frame. Without such a target the camera does nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/math/Color.h"

class CameraOrbitScript : public Component {
 public:
  float x = 35;      // orbit yaw, degrees, unbounded
  float y = 25;      // orbit pitch, degrees, kept in [yMin, yMax]
  float xspeed = 0;  // yaw degrees per pixel of horizontal drag, before the 0.02 factor
  float yspeed = 0;  // pitch degrees per pixel of vertical drag, before the 0.02 factor
  float yMin = 10;
  float yMax = 80;
  Touch touch;  // the touch being examined
  float distance = 10;
  Transform* target = nullptr;  // found before the first frame; not owned
  Rect margin;  // screen pixels (origin bottom left) in which drags count; recomputed each frame

  // Wraps once by a full turn beyond ±360, then clamps to [min, max] (degrees).
  static float ClampAngle(float angle, float min, float max);

  void Start() override;
  void Update() override;
};
