#include "platform/physics/internal/TriggerPairs.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

bool DestroyPending(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

}  // namespace

// The contacts of one trigger's own object, as pairs of collider ids.
struct TriggerPairs::Query : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self = nullptr;
  ColliderRecord* trigger = nullptr;
  std::set<Pair>* found = nullptr;

  static BodyRecord* OwnerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<BodyRecord*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject)
      return static_cast<ColliderRecord*>(o->getUserPointer())->owner;
    return nullptr;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == self || other->getUserIndex() == 0) return false;
    if (other->getUserIndex() == kBodyObject &&
        !static_cast<BodyRecord*>(other->getUserPointer())->hasSolids)
      return false;
    BodyRecord* mine = trigger->owner;
    BodyRecord* theirs = OwnerOf(other);
    // Two static colliders never meet, nor do two colliders of one body.
    return (mine || theirs) && mine != theirs;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
    // Compound children and mesh triangles are wrapped: the collider's shape is up the chain.
    for (const btCollisionObjectWrapper* w = other; w; w = w->m_parent) {
      if (void* p = w->getCollisionShape()->getUserPointer()) {
        const ColliderRecord& hit = *static_cast<ColliderRecord*>(p);
        uint64_t a = trigger->id, b = hit.id;
        if (a != b && !hit.collider->ignoreTriggers)
          found->insert(a < b ? Pair{a, b} : Pair{b, a});
        break;
      }
    }
    return 0;
  }
};

TriggerPairs::TriggerPairs(btCollisionWorld& collisionWorld, const BodyRecords& bodies,
                           const ColliderRecords& colliders)
    : collisionWorld_(collisionWorld), bodies_(bodies), colliders_(colliders) {}

void TriggerPairs::Forget(uint64_t colliderId) {
  std::erase_if(pairs_,
                [&](const Pair& p) { return p.first == colliderId || p.second == colliderId; });
}

void TriggerPairs::Step(bool anyTrigger) {
  current_.clear();
  if (anyTrigger) FindCurrent();
  std::vector<Event> events;
  for (const Pair& p : pairs_)
    if (!current_.count(p)) events.push_back({false, p});
  for (const Pair& p : current_)
    if (!pairs_.count(p)) events.push_back({true, p});
  pairs_ = current_;
  Deliver(events);
}

void TriggerPairs::FindCurrent() {
  // A static trigger only meets colliders of rigid bodies, which are few: one whose box touches
  // none of theirs has nothing to find, and is neither queried nor moved in the broadphase (a
  // level's coins and prey are most of the triggers). The queries of body triggers find static
  // ones through the broadphase, so those near a body are brought up to date first.
  std::vector<const btBroadphaseProxy*> bodyBoxes;
  for (auto& [id, b] : bodies_)
    if (b->hasSolids && b->body->getBroadphaseHandle())
      bodyBoxes.push_back(b->body->getBroadphaseHandle());
  for (auto& [id, c] : colliders_) {
    if (!c->owner || !c->object || !c->object->getBroadphaseHandle()) continue;
    if (c->boxStale) collisionWorld_.updateSingleAabb(c->object.get());
    c->boxStale = false;
    bodyBoxes.push_back(c->object->getBroadphaseHandle());
  }
  std::vector<ColliderRecord*> queried;
  for (auto& [id, c] : colliders_) {
    if (!c->collider->isTrigger || !c->object || !c->objectIsTrigger) continue;
    if (c->collider->ignoreTriggers) continue;
    if (!c->owner) {
      btVector3 lo, hi;
      c->object->getCollisionShape()->getAabb(c->object->getWorldTransform(), lo, hi);
      bool near = false;
      for (const btBroadphaseProxy* box : bodyBoxes)
        near = near || TestAabbAgainstAabb2(lo, hi, box->m_aabbMin, box->m_aabbMax);
      if (!near) continue;
      if (c->boxStale) collisionWorld_.updateSingleAabb(c->object.get());
      c->boxStale = false;
    }
    queried.push_back(c.get());
  }
  for (ColliderRecord* c : queried) {
    Query query;
    query.self = c->object.get();
    query.trigger = c;
    query.found = &current_;
    collisionWorld_.contactTest(c->object.get(), query);
  }
}

ColliderRecord* TriggerPairs::Find(uint64_t id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : it->second.get();
}

void TriggerPairs::Deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    ColliderRecord* a = Find(e.pair.first);
    ColliderRecord* b = Find(e.pair.second);
    if (!a || !b) continue;
    if (DestroyPending(a->collider->gameObject()) || DestroyPending(b->collider->gameObject()))
      continue;
    Notify(e.enter, e.pair, *a->collider, *b->collider);
    if (Find(e.pair.first) && Find(e.pair.second))
      Notify(e.enter, e.pair, *b->collider, *a->collider);
  }
}

// Tells the objects of `self` (its own and its rigid body's) about `other`, stopping as soon as
// either collider has gone.
void TriggerPairs::Notify(bool enter, const Pair& pair, Collider& self, Collider& other) {
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* rb = self.attachedRigidbody())
    if (&rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
  for (GameObject* o : objects) {
    if (!o) continue;
    std::vector<Component*> targets;
    for (auto& c : o->components()) targets.push_back(c.get());
    for (Component* c : targets) {
      if (!Find(pair.first) || !Find(pair.second) || !o->activeInHierarchy()) return;
      if (enter)
        c->OnTriggerEnter(other);
      else
        c->OnTriggerExit(other);
    }
  }
}
