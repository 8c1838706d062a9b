/*
 * Derives world position, rotation and scale by walking up the parent chain, and turns world
 * values back into local ones when they are set. Nothing is cached, so a read costs a step per
 * ancestor and a parent's change shows at once in its children. The child lists belong to
 * GameObject and World: sibling calls read or reorder them here, while SetParent leaves the move
 * to World::Reparent.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

Transform* Transform::parent() const {
  GameObject* p = gameObject_->parent();
  return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion worldRotation) {
  Transform* p = parent();
  // World is parent times local, so the parent's inverse goes on the left; normalizing keeps
  // rounding from building up over repeated turns.
  localRotation = p ? (Quaternion::Inverse(p->rotation()) * worldRotation).normalized()
                    : worldRotation.normalized();
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

void Transform::Rotate(Vector3 euler, Space relativeTo) {
  Quaternion delta = Quaternion::Euler(euler);
  // The side of the product picks the axes: delta on the right turns about the object's own, on
  // the left about the world's.
  if (relativeTo == Space::Self)
    localRotation = (localRotation * delta).normalized();
  else
    SetRotation(delta * rotation());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? rotation() * offset : offset));
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // A target within a millionth of a unit gives no usable direction, so the rotation stays as it
  // is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

// Scale, turn and move up the parent chain: the same map as the matrices, with none of them
// built (the game asks for world positions hundreds of times a frame).
Vector3 Transform::TransformPoint(Vector3 p) const {
  // Example without rotation: the origin of a child at (1,0,0), under a parent at (5,0,0) scaled
  // by 2, becomes (1,0,0) and then (7,0,0).
  for (const Transform* t = this; t; t = t->parent())
    p = t->localRotation * Vector3::Scale(t->localScale, p) + t->localPosition;
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Transform* par = parent();
  // The recursion reaches the root first, then each level undoes position, rotation and scale, the
  // reverse of TransformPoint.
  Vector3 inParent = par ? par->InverseTransformPoint(p) : p;
  Vector3 d = Quaternion::Inverse(localRotation) * (inParent - localPosition);
  // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
  auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safe(d.x, localScale.x), safe(d.y, localScale.y), safe(d.z, localScale.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == gameObject_->parent()) return;
  // Refuse cycles: an object cannot go under its own descendant.
  for (Transform* t = newParent; t; t = t->parent())
    if (t == this) return;
  // Read before the move, because afterwards the same calls would go through the new parent. Scale
  // is not restored, so the size may change.
  Vector3 pos = position();
  Quaternion rot = rotation();
  gameObject_->world().Reparent(*gameObject_, target);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
  }
}

int Transform::childCount() const {
  return static_cast<int>(gameObject_->children().size());
}

Transform* Transform::GetChild(int index) const {
  auto& c = gameObject_->children();
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return &c[index]->transform();
}

Transform* Transform::Find(const std::string& name) const {
  size_t slash = name.find('/');
  std::string head = slash == std::string::npos ? name : name.substr(0, slash);
  for (auto& child : gameObject_->children()) {
    if (child->name != head) continue;
    if (slash == std::string::npos) return &child->transform();
    // Siblings may share a name: if the first "A" has no "B", "A/B" goes on to the next "A".
    if (Transform* deeper = child->transform().Find(name.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  GameObject* p = gameObject_->parent();
  const auto& list = p ? p->children() : gameObject_->world().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == gameObject_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* p = gameObject_->parent();
  auto& list = p ? p->children_ : gameObject_->world().roots_;
  int from = GetSiblingIndex();
  if (from < 0) return;
  if (index < 0) index = 0;
  // The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
  if (index >= static_cast<int>(list.size())) index = static_cast<int>(list.size()) - 1;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}
