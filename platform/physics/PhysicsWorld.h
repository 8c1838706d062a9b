// Rigid-body physics for the game: rigid bodies, colliders, forces and trigger contacts, on
// Bullet. One per World (world.Get<PhysicsWorld>()); the components register themselves when
// enabled. Headless and windowed runs step exactly alike.
//
// Each fixed step of 0.02 s (FixedStep, after the components' FixedUpdate):
//   1. changed colliders and bodies are synced: shapes, masses, flags; kinematic bodies and
//      static colliders take their transform's pose, dynamic bodies too if the game moved them;
//   2. queued velocities, forces and torques are applied;
//   3. the world advances one step; dynamic bodies write their pose back to their transforms;
//   4. trigger overlaps are found and compared with the previous step's; the enter and leave
//      callbacks are delivered, leaves first, in a fixed order. Static colliders rest in
//      Bullet (their boxes move only when their transforms do), and a static trigger that no
//      rigid body is near costs a box test per step, however often it moves.
//
// Trigger callbacks. For a pair of colliders A and B, the components of A's object, and of the
// object of A's rigid body if that is another one, get OnTriggerEnter(B) / OnTriggerExit(B);
// the same for B's side with A. Every component of an active object hears it, enabled or not.
// A handler may deactivate or destroy anything:
//   - a collider that is disabled, deactivated or destroyed leaves its pairs silently: nobody
//     gets an OnTriggerExit for it, and callbacks still queued for its pairs are dropped;
//   - callbacks for colliders whose object is already waiting to be destroyed at the end of
//     the frame are dropped too, so an eaten fish is never eaten twice by two trigger volumes.
// The Collider reference passed to a handler is valid only during the call.
#pragma once

#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/math/Vector3.h"

class Collider;
class Rigidbody;
class World;

class PhysicsWorld : public Subsystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // m/s^2 for every body with useGravity; (0, -9.81, 0) until set.
  void SetGravity(Vector3 g);
  Vector3 gravity() const;

  void FixedStep(float dt) override;
  // Mesh trees the new scene does not use are let go after its first step.
  void SceneLoaded() override;

  // Used by the components when they are enabled / disabled.
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
