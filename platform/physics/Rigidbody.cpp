#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

void Rigidbody::SetVelocity(Vector3 v) {
  if (isKinematic) return;
  velocity_ = v;
  velocityDirty_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (isKinematic) return;
  angularVelocity_ = w;
  velocityDirty_ = true;
}

namespace {
// Force and acceleration act over one fixed step; impulse and velocity change at once. Impulses
// are divided by mass (or inertia) when they are applied, velocity changes are not.
void Queue(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& delta) {
  switch (mode) {
    case ForceMode::Force:
      impulse += amount * Time::fixedDeltaTime;
      break;
    case ForceMode::Impulse:
      impulse += amount;
      break;
    case ForceMode::VelocityChange:
      delta += amount;
      break;
    case ForceMode::Acceleration:
      delta += amount * Time::fixedDeltaTime;
      break;
  }
}
}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  Queue(force, mode, linearImpulse_, deltaV_);
  forcesQueued_ = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic) return;
  Queue(torque, mode, angularImpulse_, deltaW_);
  forcesQueued_ = true;
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::OnEnable() {
  world().Get<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* p = world().TryGet<PhysicsWorld>()) p->Unregister(*this);
}
