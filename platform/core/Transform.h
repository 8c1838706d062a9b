// Position, rotation and scale of a scene object relative to its parent, and the ordered list of
// its children. World-space values are derived from the parent chain on every read, so they are
// never stale. A Transform is part of its GameObject and lives exactly as long as it.
#pragma once

#include <string>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *gameObject_; }

  Vector3 localPosition;  // in the parent's units and axes (world units for a root)
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();

  // World position in world units.
  Vector3 position() const;
  // Sets localPosition so that the world position becomes `worldPosition`; rotation, scale and
  // children's local poses are kept (children move along). Along an axis that a parent scales
  // to zero the local coordinate becomes 0.
  void SetPosition(Vector3 worldPosition);
  // World rotation: the parents' rotations, then the local one.
  Quaternion rotation() const;
  // Sets localRotation (normalised) so that the world rotation becomes `worldRotation`; the
  // position is kept.
  void SetRotation(Quaternion worldRotation);
  // World Euler angles in degrees (z, then x, then y), each read back in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // SetRotation of the rotation with those Euler angles (degrees, any range).
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  // Product of the scales up the parent chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;

  // The object's own axes in world space, unit length.
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  // Rotates by Euler angles (degrees) about its own axes or the world's; the position is kept.
  void Rotate(Vector3 euler, Space relativeTo = Space::Self);
  // Moves by `offset` (world units) along its own axes or the world's.
  void Translate(Vector3 offset, Space relativeTo = Space::Self);
  // Turns so that forward points at `target` and up is as close to `worldUp` as possible; does
  // nothing when `target` is the object's own position.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  // Local to world: scale, then rotate, then move, up the parent chain.
  Matrix4x4 localToWorldMatrix() const;
  // A point in this object's local space to world space, and back (zero-scale axes give 0).
  Vector3 TransformPoint(Vector3 p) const;
  // A direction turned by the world rotation only: neither scaled nor moved.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformPoint(Vector3 p) const;

  // Parent's transform, or nullptr for a root object.
  Transform* parent() const;
  // Moves this object under `newParent` (nullptr: to the scene's roots), at the end of its
  // children. With worldPositionStays the world position and rotation are kept (not the world
  // scale), otherwise the local pose. Refused, silently, when `newParent` is this object or one
  // of its descendants.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const;
  // Child number `index` in child order; nullptr when out of range.
  Transform* GetChild(int index) const;
  // Direct child with that name (active or not), or nullptr. A "/" descends one level.
  Transform* Find(const std::string& name) const;
  // Place among its siblings (or among the roots), from 0.
  int GetSiblingIndex() const;
  // Moves it to that place, clamped to the list; the others keep their order.
  void SetSiblingIndex(int index);
  // True for `other` itself and for any object below it.
  bool IsChildOf(const Transform& other) const;

 private:
  GameObject* gameObject_;
};
