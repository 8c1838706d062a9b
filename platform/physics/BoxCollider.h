// A box of `size` (full edge lengths, local units) around `center`.
#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Kind::Box) {}
  Vector3 size = Vector3::one();
};
