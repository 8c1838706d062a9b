// A sphere of `radius` around `center`; a non-uniform scale uses its largest axis.
#pragma once

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(Kind::Sphere) {}
  float radius = 0.5f;
};
