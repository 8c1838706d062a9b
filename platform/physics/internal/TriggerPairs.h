// The trigger pass of each physics step: finds the pairs of colliders that overlap where one of
// them is a trigger, compares them with the previous step's, and delivers OnTriggerEnter and
// OnTriggerExit for what changed, leaves first, in the order of the pairs' collider ids (see
// PhysicsWorld.h for who hears them). A handler may disable, deactivate or destroy anything:
// callbacks still queued for a collider that has gone, or whose object is about to be
// destroyed, are dropped.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/internal/PhysicsRecords.h"

class Collider;

class TriggerPairs {
 public:
  // The records are the physics world's; they outlive this.
  TriggerPairs(btCollisionWorld& collisionWorld, const BodyRecords& bodies,
               const ColliderRecords& colliders);

  // After the world's step, with every trigger's own object posed; `anyTrigger` says whether a
  // collider is a trigger at all (without one nothing is queried, and old pairs all leave).
  void Step(bool anyTrigger);
  // A collider that is unregistered leaves its pairs silently.
  void Forget(uint64_t colliderId);

 private:
  using Pair = std::pair<uint64_t, uint64_t>;  // collider ids, smaller first
  struct Event {
    bool enter;
    Pair pair;
  };
  struct Query;

  void FindCurrent();
  void Deliver(const std::vector<Event>& events);
  void Notify(bool enter, const Pair& pair, Collider& self, Collider& other);
  ColliderRecord* Find(uint64_t id) const;

  btCollisionWorld& collisionWorld_;
  const BodyRecords& bodies_;
  const ColliderRecords& colliders_;
  std::set<Pair> pairs_;    // as of the last step
  std::set<Pair> current_;  // found in this step
};
