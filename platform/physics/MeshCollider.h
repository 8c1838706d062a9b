// A triangle mesh in the object's local space, for static scenery (the seabed, rocks). On a
// kinematic body it moves with the body; dynamic bodies should use the primitive colliders.
//
// The mesh is read when the collider is enabled and again after SetMesh or MarkChanged, never
// by comparing the vectors each step (a seabed has tens of thousands of triangles). Triangles
// whose indices fall outside `vertices` are skipped with one log line.
#pragma once

#include <utility>
#include <vector>

#include "platform/physics/Collider.h"

class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider(Kind::Mesh) {}

  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle

  void SetMesh(std::vector<Vector3> v, std::vector<int> t) {
    vertices = std::move(v);
    triangles = std::move(t);
    MarkChanged();
  }
  // Call after editing `vertices` or `triangles` in place.
  void MarkChanged() { ++revision_; }
  int revision() const { return revision_; }

 private:
  int revision_ = 0;
};
