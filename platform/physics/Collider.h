// The base of the collision shapes. A collider on an object with a Rigidbody, or below one,
// belongs to that body (the nearest enabled Rigidbody up the parent chain); every other
// collider is static: it does not move by itself, but moving its transform moves it.
//
// Solid colliders (isTrigger false) stop each other. A trigger collider stops nothing; when it
// starts or stops overlapping another collider and at least one of the two belongs to a rigid
// body (kinematic counts), OnTriggerEnter / OnTriggerExit run after the physics step on every
// component of both objects (see PhysicsWorld.h for the rules). Colliders of one body never
// touch each other.
//
// Shapes are given in the object's local space and scaled by its world scale. Fields may be
// changed at any time; the change takes effect at the next step.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Rigidbody;

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };

  bool isTrigger = false;
  // Takes no part in trigger contacts: no trigger volume meets this collider and no enter or
  // leave callback names it (a solid one still stops other solids). For a body whose solid hull
  // should not count as touching what its trigger volume is there to catch.
  bool ignoreTriggers = false;
  // Offset of the shape in the object's local space (ignored by MeshCollider).
  Vector3 center;

  Kind kind() const { return kind_; }
  // The rigid body this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
};
