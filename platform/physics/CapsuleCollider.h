// A capsule around `center`: `height` is the full length, caps included (never less than
// 2 * radius), along local axis `direction` (0 = x, 1 = y, 2 = z).
#pragma once

#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(Kind::Capsule) {}
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
};
