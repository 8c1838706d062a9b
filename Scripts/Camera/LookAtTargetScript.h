// Holds a position for something to look at, set from outside; it does nothing by itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class LookAtTargetScript : public Component {
 public:
  float speed = 0;  // kept for the scene; nothing reads it
  Vector3 targetPosition;

  // Stores `pos` (world units) as the target position.
  void SetTargetPosition(Vector3 pos) { targetPosition = pos; }
};
