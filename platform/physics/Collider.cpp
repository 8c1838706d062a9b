/*
 * Finds the body a collider moves with, and registers the collider with the physics world while it
 * is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::OnEnable() {
  world().Get<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  // Without a PhysicsWorld there is nothing to leave, so this does nothing.
  if (PhysicsWorld* p = world().TryGet<PhysicsWorld>()) p->Unregister(*this);
}
