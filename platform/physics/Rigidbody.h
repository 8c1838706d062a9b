// A rigid body: the object (with the colliders on it and below it) moves under gravity, forces
// and contacts, simulated by the PhysicsWorld at fixed steps of 0.02 s of scaled time.
//
// - Dynamic bodies write their pose to the transform after each step; a transform moved by the
//   game (a spawn point, a script turning the whale) is taken over by the body before the next
//   step, keeping its velocity.
// - Kinematic bodies follow their transform, push dynamic bodies aside and ignore forces and set
//   velocities (their velocity reads zero).
// - Velocities, forces and torques set between steps take effect in the next step. Forces are
//   in world axes; AddRelativeTorque takes the body's own axes at the time of the call.
// - The body's origin is its centre of mass; its inertia is summed from its solid colliders
//   (mass split evenly), a sphere of radius 0.5 when it has none.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

enum class ForceMode {
  Force,           // N: velocity changes by F * 0.02 s / mass over the step
  Impulse,         // N*s: velocity changes by F / mass
  VelocityChange,  // m/s: velocity changes by F, whatever the mass
  Acceleration,    // m/s^2: velocity changes by F * 0.02 s, whatever the mass
};

class Rigidbody : public Component {
 public:
  float mass = 1;          // kg; values below 1e-7 count as 1e-7
  bool useGravity = true;  // pulled by the world's gravity
  bool isKinematic = false;
  float drag = 0;                // 1/s; velocity scaled by 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;     // 1/s; the same for the angular velocity
  bool freezeRotationX = false;  // contacts and torques never turn the body about world x
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  // m/s in world axes, as of the last step or the last SetVelocity.
  Vector3 velocity() const { return velocity_; }
  // Replaces the velocity from the next step on (ignored while kinematic).
  void SetVelocity(Vector3 v);
  // rad/s about world axes.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w);

  // Queues a force (world axes) for the next step; see ForceMode for the units.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Queues a torque about world axes (N*m for Force, N*m*s for Impulse, rad/s^2, rad/s).
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // The same about the body's own axes.
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  bool velocityDirty_ = false;
  // Queued until the next step: mass-dependent parts (N*s) and mass-free velocity changes.
  Vector3 linearImpulse_, deltaV_;
  Vector3 angularImpulse_, deltaW_;
  bool forcesQueued_ = false;
};
