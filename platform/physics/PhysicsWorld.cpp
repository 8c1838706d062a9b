/*
 * Keeps a Bullet dynamics world in step with the game's rigid bodies and colliders and carries the
 * results back to their transforms. Registration makes a record per component and finding owners
 * waits for the next step, while unregistering takes effect at once. A step assigns colliders to
 * bodies, syncs bodies and then static colliders into Bullet, advances the simulation, writes
 * poses and velocities back, and finally poses the triggers and runs the trigger pass. Solid
 * colliders of a body become children of its compound shape; static solids and triggers have
 * collision objects of their own. Bullet holds raw pointers to shapes and records, so objects must
 * leave the world before what they point at is freed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsRecords.h"
#include "platform/physics/internal/PhysicsShapes.h"
#include "platform/physics/internal/TriggerPairs.h"

namespace {

btVector3 ToBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

// Per-step velocity factor 1 / (1 + drag * dt) as Bullet's damping, which scales by (1 - d)^dt.
btScalar DampingFor(float drag, float dt) {
  // Without this case a drag of zero would still give 0, but a negative one could make the base of
  // the power negative or infinite.
  if (drag <= 0) return 0;
  // With drag 0.5 and dt 0.02 the step factor is 1 / 1.01 = 0.9901; raised to 1 / dt = 50 it is
  // about 0.608, so the damping is about 0.392. Bullet then computes 0.608^0.02 and gets 0.9901
  // back.
  return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + drag * dt), 1.0 / dt));
}

// Bullet's pools hold 4096 contact manifolds and as many collision algorithms by default, about
// 4 MB kept for the whole run; a level has a few dozen contacts at a time. Past the pool Bullet
// allocates as it goes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

struct PhysicsWorld::Impl {
  World& world;
  // Order matters from here to `dynamics`: each Bullet part is built from the ones above it, and
  // members are destroyed in reverse. The records below go before `dynamics` does, which is why
  // the destructor empties the world first.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  Vector3 gravity{0, -9.81f, 0};
  MeshShapeCache meshCache;
  bool prunePending = false;  // after a scene load, once the new scene's shapes exist

  // Bodies and colliders draw from one counter, so an id is not used twice, and a component that
  // is disabled and enabled again gets a new, higher one.
  uint64_t nextId = 1;
  BodyRecords bodies;
  std::unordered_map<Rigidbody*, BodyRecord*> bodyOf;
  ColliderRecords colliders;
  std::unordered_map<Collider*, ColliderRecord*> colliderOf;
  // Set when a body comes or goes or a collider arrives; the next Step then works out ownership
  // anew. A leaving collider detaches itself and needs no such pass.
  bool ownersDirty = false;
  TriggerPairs triggers{dynamics, bodies, colliders};

  explicit Impl(World& w) : world(w) {
    // New bodies do not pick this value up, since CreateBody turns world gravity off for them;
    // SyncBody gives each dynamic body its own.
    dynamics.setGravity(ToBt(gravity));
    // Static colliders are re-posed by hand when their transform moved.
    dynamics.setForceUpdateAllAabbs(false);
  }

  ~Impl() {
    for (auto& [id, c] : colliders) RemoveObject(*c);
    for (auto& [id, b] : bodies)
      if (b->body->isInWorld()) dynamics.removeRigidBody(b->body.get());
  }

  // ------------------------------------------------------------ registration

  void Add(Rigidbody& rb) {
    // A second registration of the same component changes nothing.
    if (bodyOf.count(&rb)) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->rb = &rb;
    rec->id = nextId++;
    rec->kinematic = rb.isKinematic;
    bodyOf[&rb] = rec.get();
    BodyRecord& b = *rec;
    bodies[rec->id] = std::move(rec);
    // The body is not in the Bullet world yet: its layout is marked invalid, so the first SyncBody
    // runs Rebuild, which adds it.
    CreateBody(b);
    ownersDirty = true;
  }

  void Remove(Rigidbody& rb) {
    auto it = bodyOf.find(&rb);
    if (it == bodyOf.end()) return;
    BodyRecord* b = it->second;
    if (b->body->isInWorld()) dynamics.removeRigidBody(b->body.get());
    // The record is about to be freed, so its colliders must not keep pointing at it. They have no
    // owner until the next step, which may find them another body or leave them static.
    for (ColliderRecord* c : b->members) c->owner = nullptr;
    bodyOf.erase(it);
    bodies.erase(b->id);
    ownersDirty = true;
  }

  void Add(Collider& collider) {
    if (colliderOf.count(&collider)) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &collider;
    rec->id = nextId++;
    colliderOf[&collider] = rec.get();
    colliders[rec->id] = std::move(rec);
    ownersDirty = true;
  }

  void Remove(Collider& collider) {
    auto it = colliderOf.find(&collider);
    if (it == colliderOf.end()) return;
    ColliderRecord* c = it->second;
    // The collision object leaves the world while its shape and record still exist; erasing the
    // record at the end frees them.
    RemoveObject(*c);
    if (BodyRecord* b = c->owner) {
      // The compound may point at this shape: take the body out until it is rebuilt.
      std::erase(b->members, c);
      if (c->built && CompoundUses(*b, c->built->shape.get())) DropCompound(*b);
    }
    triggers.Forget(c->id);
    colliderOf.erase(it);
    colliders.erase(c->id);
  }

  // ------------------------------------------------------------ bodies

  void CreateBody(BodyRecord& b) {
    // Mass 0 and the empty shape are placeholders until Rebuild sets the real ones.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    // Bullet keeps this address, which stays valid because the record is held by a unique_ptr and
    // does not move when the container changes. The user index tells bodies from colliders' own
    // objects.
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    Transform& t = b.rb->transform();
    // Remembering the starting pose keeps the first SyncBody from taking it for a move made by the
    // game.
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    b.body->setWorldTransform(btTransform(ToBt(b.lastRotation), ToBt(b.lastPosition)));
    b.body->setLinearVelocity(ToBt(b.rb->velocity_));
    b.body->setAngularVelocity(ToBt(b.rb->angularVelocity_));
    b.layoutValid = false;
  }

  void DropCompound(BodyRecord& b) {
    // The body stays out of the world, on its placeholder shape, until the next SyncBody sees the
    // invalid layout and rebuilds it.
    if (b.body->isInWorld()) dynamics.removeRigidBody(b.body.get());
    b.body->setCollisionShape(&b.empty);
    b.compound.reset();
    b.layoutValid = false;
    b.hasSolids = false;
  }

  // The pose of collider `c`'s shape in its body's frame (position, rotation; no scale), from
  // local transforms only, so that a turning body never looks like a changed layout.
  static std::pair<Vector3, Quaternion> RelativePose(const ColliderRecord& c, const BodyRecord& b) {
    // Climbs from the collider's object to just below the body's, applying scale, rotation and
    // offset at each level; the body's world scale comes last. Centre (1, 0, 0) on an unrotated
    // child with scale 2 and local position (0, 3, 0) gives (2, 3, 0), and a body scale of 2 makes
    // it (4, 6, 0). For a collider on the body's own object the loop does not run.
    Vector3 p = c.collider->kind() == Collider::Kind::Mesh ? Vector3::zero() : c.collider->center;
    Quaternion r;
    const GameObject* bodyObject = &b.rb->gameObject();
    for (const GameObject* o = &c.collider->gameObject(); o && o != bodyObject; o = o->parent()) {
      const Transform& t = o->transform();
      p = t.localRotation * Vector3::Scale(t.localScale, p) + t.localPosition;
      r = t.localRotation * r;
    }
    return {Vector3::Scale(bodyObject->transform().lossyScale(), p), r};
  }

  static bool CompoundUses(const BodyRecord& b, const btCollisionShape* shape) {
    if (!b.compound) return false;
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
      if (b.compound->getChildShape(i) == shape) return true;
    return false;
  }

  void SyncBody(BodyRecord& b, float dt) {
    Rigidbody& rb = *b.rb;
    // Solid members make up the compound; triggers get objects of their own.
    std::vector<ChildKey> layout;
    std::vector<ColliderRecord*> solids;
    for (ColliderRecord* c : b.members) {
      if (c->collider->isTrigger) continue;
      // A collider that was static or a trigger until now still has its own object; left in the
      // world, it would collide a second time beside the compound.
      if (c->object) {
        RemoveObject(*c);
        c->object.reset();
      }
      ShapeParams params = ReadShapeParams(*c->collider, c->collider->transform().lossyScale());
      auto [pos, rot] = RelativePose(*c, b);
      layout.push_back({c->id, params, pos, rot});
      solids.push_back(c);
    }
    // Clamped just as in Rebuild, so that a mass of 0 compares equal to the stored 1e-7 and does
    // not force a rebuild at every step.
    bool massChanged = std::max(rb.mass, 1e-7f) != b.mass;
    if (!b.layoutValid || layout != b.layout || rb.isKinematic != b.kinematic || massChanged)
      Rebuild(b, layout, solids);

    btRigidBody& body = *b.body;
    Transform& t = rb.transform();
    if (b.kinematic) {
      btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      // Velocities and forces set before the body became kinematic are thrown away here, so none
      // of them come back to life if it turns dynamic later.
      rb.velocity_ = rb.angularVelocity_ = Vector3::zero();
      rb.velocityDirty_ = false;
      ClearQueuedForces(rb);
      return;
    }
    Vector3 g = rb.useGravity ? gravity : Vector3::zero();
    // Bullet turns this acceleration into a force using the body's mass, so it has to follow any
    // Rebuild. Setting it each step lets changes to `useGravity` take effect.
    body.setGravity(ToBt(g));
    body.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
    btVector3 angularFactor(rb.freezeRotationX ? 0 : 1, rb.freezeRotationY ? 0 : 1,
                            rb.freezeRotationZ ? 0 : 1);
    body.setAngularFactor(angularFactor);

    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    // WriteBack stores the pose it left in the transform, so a difference here means that
    // something else moved the object since. A body that has just stopped being kinematic is
    // caught here too, as its stored pose is from before.
    if (!(position == b.lastPosition) || !Same(rotation, b.lastRotation)) {
      // The game moved the object: the body jumps there and keeps its velocity.
      btTransform pose(ToBt(rotation), ToBt(position));
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      // The world-space inertia depends on the rotation, and the queued torques below use it.
      body.updateInertiaTensor();
      body.activate(true);
      b.lastPosition = position;
      b.lastRotation = rotation;
    }
    // Set velocities go in before queued forces, so forces add to the new velocity whichever was
    // called first between two steps.
    if (rb.velocityDirty_) {
      body.setLinearVelocity(ToBt(rb.velocity_));
      body.setAngularVelocity(ToBt(rb.angularVelocity_));
      body.activate(true);
      rb.velocityDirty_ = false;
    }
    if (rb.forcesQueued_) {
      // With velocity 3, mass 2, a queued impulse of 4 and a velocity change of 1, the result is 3
      // + 4 / 2 + 1 = 6.
      btVector3 v =
          body.getLinearVelocity() + ToBt(rb.linearImpulse_) * body.getInvMass() + ToBt(rb.deltaV_);
      // Setting an angular velocity does not apply Bullet's angular factor, so the frozen axes are
      // masked by hand; only the queued change is masked, not the velocity already there.
      btVector3 w =
          body.getAngularVelocity() +
          (body.getInvInertiaTensorWorld() * ToBt(rb.angularImpulse_) + ToBt(rb.deltaW_)) *
              angularFactor;
      body.setLinearVelocity(v);
      body.setAngularVelocity(w);
      body.activate(true);
      ClearQueuedForces(rb);
    }
  }

  static void ClearQueuedForces(Rigidbody& rb) {
    rb.linearImpulse_ = rb.deltaV_ = rb.angularImpulse_ = rb.deltaW_ = Vector3::zero();
    rb.forcesQueued_ = false;
  }

  void Rebuild(BodyRecord& b, const std::vector<ChildKey>& layout,
               const std::vector<ColliderRecord*>& solids) {
    // `layout` and `solids` run in parallel: entry i of both is the same collider. The body leaves
    // the world first, so Bullet drops the pairs and contacts made with the old shape, and it is
    // put on the placeholder before the old compound is destroyed.
    if (b.body->isInWorld()) dynamics.removeRigidBody(b.body.get());
    b.body->setCollisionShape(&b.empty);
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    float mass = std::max(b.rb->mass, 1e-7f);
    float share = solids.empty() ? 0 : mass / static_cast<float>(solids.size());
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < solids.size(); ++i) {
      ColliderRecord& c = *solids[i];
      const ChildKey& key = layout[i];
      // A collider that only moved within the body keeps its shape; one whose size, scale or mesh
      // changed gets a new one. The old compound is already gone, so nothing there still points at
      // the shape being replaced.
      if (!c.built || !(c.params == key.params)) {
        c.built = BuildShape(*c.collider, key.params, meshCache, world.log);
        c.params = key.params;
        if (c.built) c.built->shape->setUserPointer(&c);
      }
      // A collider without a shape is left out of the compound but stays in the layout, so the
      // failed build is not repeated until something else calls for a Rebuild.
      if (!c.built) continue;
      btTransform local(ToBt(key.rotation), ToBt(key.position));
      b.compound->addChildShape(local, c.built->shape.get());
      // Each collider's inertia about the body's origin (parallel axes), mass split evenly.
      btVector3 own(0, 0, 0);
      // Bullet has no local inertia for triangle meshes, so a mesh counts as a point mass at its
      // origin.
      if (c.collider->kind() != Collider::Kind::Mesh)
        c.built->shape->calculateLocalInertia(share, own);
      btMatrix3x3 rot(local.getRotation());
      btMatrix3x3 diag(own.x(), 0, 0, 0, own.y(), 0, 0, 0, own.z());
      btVector3 d = local.getOrigin();
      // For a share of 2 at offset (0, 3, 0) the diagonal is (9, 0, 9), which adds 18 about x and
      // z and nothing about y.
      btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                        d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                        d.dot(d) - d.z() * d.z());
      btMatrix3x3 part = rot * diag * rot.transpose();
      for (int r = 0; r < 3; ++r) inertia[r] += part[r] + shift[r] * share;
    }
    b.hasSolids = b.compound->getNumChildShapes() > 0;
    // Bullet takes one inertia value per body axis, so only the diagonal is passed on.
    btVector3 principal(inertia[0][0], inertia[1][1], inertia[2][2]);
    // A lone mesh at the body's origin sums to zero, and Bullet reads a zero inertia as an axis
    // that cannot turn. The fallback is a solid sphere of radius 0.5: 0.4 * 10 * 0.25 = 1 for a
    // mass of 10.
    if (!b.hasSolids || principal.x() <= 0 || principal.y() <= 0 || principal.z() <= 0) {
      float sphere = 0.4f * mass * 0.25f;
      principal = btVector3(sphere, sphere, sphere);
    }
    // A single convex collider at the body's origin is used as it is: Bullet sweeps only convex
    // bodies against fast motion.
    btCollisionShape* shape =
        b.hasSolids ? b.compound.get() : static_cast<btCollisionShape*>(&b.empty);
    // The compound is kept even when its only child is used directly, so CompoundUses still finds
    // that shape and the body is taken out before the shape is freed.
    if (b.compound->getNumChildShapes() == 1 && b.compound->getChildShape(0)->isConvex() &&
        layout.size() == 1 && layout[0].position == Vector3::zero() &&
        Same(layout[0].rotation, Quaternion::identity()))
      shape = b.compound->getChildShape(0);
    b.body->setCollisionShape(shape);
    b.kinematic = b.rb->isKinematic;
    b.mass = mass;
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    // Flags, mass and activation are settled before the body is added, because Bullet picks the
    // collision group of an added body from its static and kinematic flags.
    if (b.kinematic) {
      b.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      b.body->setMassProps(0, btVector3(0, 0, 0));
      b.body->setLinearVelocity(btVector3(0, 0, 0));
      b.body->setAngularVelocity(btVector3(0, 0, 0));
      b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      b.body->setCollisionFlags(flags);
      b.body->setMassProps(mass, principal);
      // Forced, because a plain state change cannot leave DISABLE_DEACTIVATION, which a formerly
      // kinematic body still carries.
      b.body->forceActivationState(ACTIVE_TAG);
      b.body->setDeactivationTime(0);
    }
    if (b.hasSolids) {
      // Fast bodies (a thrown barrel) would pass through a thin seabed between two steps; a
      // swept sphere inside the body stops them.
      btVector3 lo, hi;
      shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 extent = hi - lo;
      // For a shape of 2 x 1 x 4 the smallest edge gives half = 0.5: sweeping starts once the body
      // travels more than 0.5 in a step, 25 m/s at 0.02 s, with a sphere of radius 0.4.
      btScalar half = 0.5f * extent[extent.minAxis()];
      b.body->setCcdMotionThreshold(half);
      b.body->setCcdSweptSphereRadius(half * 0.8f);
    }
    b.body->updateInertiaTensor();
    // A body without solid colliders still moves but touches nothing.
    if (b.hasSolids)
      dynamics.addRigidBody(b.body.get());
    else
      dynamics.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, 0);
    b.layout = layout;
    b.layoutValid = true;
  }

  void WriteBack(BodyRecord& b) {
    Rigidbody& rb = *b.rb;
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    // A sleeping body has not moved, so its transform is left untouched.
    if (body.isActive()) {
      const btTransform& pose = body.getWorldTransform();
      Transform& t = rb.transform();
      t.SetPosition(FromBt(pose.getOrigin()));
      t.SetRotation(FromBt(pose.getRotation()));
      // Read back from the transform and not from Bullet: conversion to a local pose may round,
      // and that rounding would look like a move by the game at the next step.
      b.lastPosition = t.position();
      b.lastRotation = t.rotation();
    }
    rb.velocity_ = FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  }

  // ------------------------------------------------------------ colliders of their own

  void ReassignOwners() {
    ownersDirty = false;
    // Member lists are filled again from nothing, triggers included, so that removing a body can
    // clear the owner of each of its colliders.
    for (auto& [id, b] : bodies) b->members.clear();
    for (auto& [id, c] : colliders) {
      Rigidbody* rb = c->collider->attachedRigidbody();
      // A rigid body without a record here counts as none, and the collider is then treated as
      // static.
      auto it = rb ? bodyOf.find(rb) : bodyOf.end();
      BodyRecord* owner = it == bodyOf.end() ? nullptr : it->second;
      // The body that loses the collider must rebuild too, as its compound may still hold the
      // shape.
      if (owner != c->owner && c->owner) c->owner->layoutValid = false;
      c->owner = owner;
      if (owner) {
        owner->members.push_back(c.get());  // ids ascend, so members stay in id order
        owner->layoutValid = false;
      }
    }
  }

  void RemoveObject(ColliderRecord& c) {
    // The broadphase handle is set only while the object is in the world, so a repeated call does
    // nothing. The object itself is kept for reuse.
    if (c.object && c.object->getBroadphaseHandle()) dynamics.removeCollisionObject(c.object.get());
  }

  // Brings the own collision object of a static solid or a trigger up to date.
  void SyncOwnObject(ColliderRecord& c) {
    Transform& t = c.collider->transform();
    Vector3 scale = t.lossyScale();
    ShapeParams params = ReadShapeParams(*c.collider, scale);
    bool trigger = c.collider->isTrigger;
    bool reshape = !c.built || !(params == c.params);
    if (reshape || !c.object || trigger != c.objectIsTrigger) {
      // Bodies resting on the old shape are woken while its box can still be read.
      if (c.object && c.object->getBroadphaseHandle() && !c.objectIsTrigger) WakeAround(*c.object);
      RemoveObject(c);
      if (reshape) {
        // The old shape may still sit in a compound that is dropped first.
        if (c.built && c.owner && CompoundUses(*c.owner, c.built->shape.get()))
          DropCompound(*c.owner);
        c.built = BuildShape(*c.collider, params, meshCache, world.log);
        c.params = params;
        if (c.built) c.built->shape->setUserPointer(&c);
      }
      if (!c.built) {
        c.object.reset();
        return;
      }
      if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c);
        c.object->setUserIndex(kColliderObject);
      }
      c.object->setCollisionShape(c.built->shape.get());
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      c.object->setCollisionFlags(flags);
      c.objectIsTrigger = trigger;
      c.boxStale = false;
      // Posed before it is added, because Bullet computes the object's box from its transform at
      // that moment.
      Pose(c, t, scale);
      // Asleep: Bullet then leaves its box alone at every step; it is moved here when it moves.
      c.object->setActivationState(ISLAND_SLEEPING);
      if (trigger) {
        // With an empty mask the broadphase makes no pairs for a trigger, so it costs the solver
        // nothing; its overlaps come from the separate trigger pass.
        dynamics.addCollisionObject(c.object.get(), kTriggerGroup, 0);
      } else {
        // Static objects do not pair with each other, only with what can move against them.
        dynamics.addCollisionObject(c.object.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        WakeAround(*c.object);
      }
      return;
    }
    // A change of scale has already shown up in the shape parameters, but the centre is not among
    // them and needs its own comparison.
    if (t.position() == c.posedPosition && Same(t.rotation(), c.posedRotation) &&
        c.collider->center == c.posedCenter)
      return;
    // Woken at both the old and the new place: bodies that lose their support must fall, and
    // bodies that are now touched must react.
    if (!trigger) WakeAround(*c.object);
    Pose(c, t, scale);
    if (trigger && !c.owner)
      c.boxStale = true;  // only the queries of FindTriggerPairs can meet it
    else
      dynamics.updateSingleAabb(c.object.get());
    if (!trigger) WakeAround(*c.object);
  }

  // Bodies asleep on a static collider that moves or changes shape wake up and fall.
  void WakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Kinematic bodies and colliders' own objects are passed over; returning true lets the
        // search go on to the remaining boxes.
        if (o->getUserIndex() == kBodyObject && !o->isStaticOrKinematicObject()) o->activate(true);
        return true;
      }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The margin also catches bodies that rest with a small gap between the boxes.
    btVector3 margin(0.1f, 0.1f, 0.1f);
    broadphase.aabbTest(lo - margin, hi + margin, waker);
  }

  static void Pose(ColliderRecord& c, const Transform& t, Vector3 scale) {
    // What is stored here is what SyncOwnObject compares against at the next step, so the stored
    // values and the Bullet transform must change together.
    c.posedPosition = t.position();
    c.posedRotation = t.rotation();
    c.posedCenter = c.collider->center;
    Vector3 origin = c.posedPosition + c.posedRotation * ScaledCenter(*c.collider, scale);
    c.object->setWorldTransform(btTransform(ToBt(c.posedRotation), ToBt(origin)));
  }

  // ------------------------------------------------------------ the step

  void Step(float dt) {
    // Owners come first, as SyncBody works from the member lists. Bodies come before static
    // colliders, so that a body which lost a collider has let go of its shape before SyncOwnObject
    // may replace it.
    if (ownersDirty) ReassignOwners();
    for (auto& [id, b] : bodies) SyncBody(*b, dt);
    for (auto& [id, c] : colliders)
      if (!c->owner && !c->collider->isTrigger) SyncOwnObject(*c);
    // Zero substeps makes Bullet advance once by exactly dt, with no time carried over and no
    // interpolated poses.
    dynamics.stepSimulation(dt, 0, dt);
    for (auto& [id, b] : bodies) WriteBack(*b);
    // Runs after WriteBack, so triggers on bodies are posed where the step left them and handlers
    // see the new transforms.
    triggers.Step(SyncTriggers());
    if (prunePending) meshCache.Prune();
    prunePending = false;
  }

  // Poses the triggers' own objects for the trigger pass; whether there is any trigger.
  bool SyncTriggers() {
    bool anyTrigger = false;
    for (auto& [id, c] : colliders) {
      if (!c->collider->isTrigger) continue;
      // Done once, at the first trigger found, so a world without triggers does not pay for it.
      if (!anyTrigger) dynamics.updateAabbs();  // bodies moved since the broadphase last looked
      anyTrigger = true;
      SyncOwnObject(*c);
    }
    return anyTrigger;
  }
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->gravity = g;
  impl_->dynamics.setGravity(ToBt(g));
  // Sleeping bodies would otherwise stay where they are under the new gravity; SyncBody hands them
  // the new value at the next step.
  for (auto& [id, b] : impl_->bodies) b->body->activate(true);
}

Vector3 PhysicsWorld::gravity() const {
  return impl_->gravity;
}

void PhysicsWorld::FixedStep(float dt) {
  impl_->Step(dt);
}

void PhysicsWorld::SceneLoaded() {
  // Pruning at once would come before the new scene's shapes exist and could drop mesh trees it is
  // about to use.
  impl_->prunePending = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
  impl_->Add(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  impl_->Remove(body);
}

void PhysicsWorld::Register(Collider& collider) {
  impl_->Add(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  impl_->Remove(collider);
}
