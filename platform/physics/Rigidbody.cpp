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

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      linearImpulse_ += force * Time::fixedDeltaTime;
      break;
    case ForceMode::Impulse:
      linearImpulse_ += force;
      break;
    case ForceMode::VelocityChange:
      deltaV_ += force;
      break;
    case ForceMode::Acceleration:
      deltaV_ += force * Time::fixedDeltaTime;
      break;
  }
  forcesQueued_ = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      angularImpulse_ += torque * Time::fixedDeltaTime;
      break;
    case ForceMode::Impulse:
      angularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      deltaW_ += torque;
      break;
    case ForceMode::Acceleration:
      deltaW_ += torque * Time::fixedDeltaTime;
      break;
  }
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
