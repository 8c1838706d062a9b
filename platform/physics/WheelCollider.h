// A wheel as the physics module knows it: its radius and how fast it turns. There is no vehicle
// simulation in this engine, so nothing spins a wheel by itself: the component that drives the
// vehicle writes `rpm`, and sound and effects read it back.
#pragma once

#include "platform/core/Component.h"

class WheelCollider : public Component {
 public:
  // Radius of the wheel, local units.
  float radius = 0.5f;
  // Rotation speed in revolutions per minute; positive rolls forward, negative backward.
  float rpm = 0;
};
