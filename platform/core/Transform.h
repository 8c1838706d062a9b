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

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  void SetPosition(Vector3 worldPosition);
  Quaternion rotation() const;
  void SetRotation(Quaternion worldRotation);
  // Euler angles in degrees, each read back in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  // Product of the scales up the parent chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  // Rotates by Euler angles (degrees) about its own axes or the world's.
  void Rotate(Vector3 euler, Space relativeTo = Space::Self);
  void Translate(Vector3 offset, Space relativeTo = Space::Self);
  // Turns so that forward points at `target` and up is as close to `worldUp` as possible.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  Matrix4x4 localToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformPoint(Vector3 p) const;

  // Parent's transform, or nullptr for a root object.
  Transform* parent() const;
  // Moves this object under `newParent` (nullptr: to the scene's roots), at the end of its
  // children. With worldPositionStays the world pose is kept, otherwise the local pose.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const;
  // Child number `index` in child order; nullptr when out of range.
  Transform* GetChild(int index) const;
  // Direct child with that name (active or not), or nullptr. A "/" descends one level.
  Transform* Find(const std::string& name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& other) const;

 private:
  GameObject* gameObject_;
};
