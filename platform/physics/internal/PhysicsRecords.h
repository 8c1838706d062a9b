// What the physics world keeps for each registered rigid body and collider: their Bullet
// objects and the state they were last synced from. Shared by the world's step and its trigger
// pass; Bullet's user pointers and indices lead back from its objects to these records.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/internal/PhysicsShapes.h"

class Collider;
class Rigidbody;

// What a btCollisionObject's user index says its user pointer points at.
enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };
// Trigger objects sit in a broadphase group of their own with an empty mask: the dynamics step
// never pairs them with anything; the trigger pass queries them itself.
inline constexpr int kTriggerGroup = 1 << 6;

inline bool Same(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  uint64_t id = 0;
  BodyRecord* owner = nullptr;  // nullptr: a static collider
  std::unique_ptr<BuiltShape> built;
  ShapeParams params;
  // Static solids and all triggers have a collision object of their own.
  std::unique_ptr<btCollisionObject> object;
  bool objectIsTrigger = false;
  // A static trigger that moved keeps its old broadphase box until a rigid body comes near.
  bool boxStale = false;
  Vector3 posedPosition, posedCenter;
  Quaternion posedRotation;
};

// The pose of one solid collider in its body's frame, and its shape: the compound is rebuilt
// when any of these change.
struct ChildKey {
  uint64_t id;
  ShapeParams params;
  Vector3 position;
  Quaternion rotation;
  bool operator==(const ChildKey& o) const {
    return id == o.id && params == o.params && position == o.position && Same(rotation, o.rotation);
  }
};

struct BodyRecord {
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  std::vector<ColliderRecord*> members;  // colliders that belong to this body, by id
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::unique_ptr<btRigidBody> body;
  std::vector<ChildKey> layout;
  bool layoutValid = false;
  bool hasSolids = false;
  bool kinematic = false;
  float mass = 1;
  Vector3 lastPosition;
  Quaternion lastRotation;
};

// By id: a fixed order for Bullet and for the callbacks.
using BodyRecords = std::map<uint64_t, std::unique_ptr<BodyRecord>>;
using ColliderRecords = std::map<uint64_t, std::unique_ptr<ColliderRecord>>;
