// Marks static geometry that navigation agents may move on: triangles in the object's local
// space, taken in world space when the Navigation builds its surface (at each scene load or an
// explicit Build). For prey that swims at one depth, a flat rectangle at that depth will do.
// Triangles may face up or down: the surface is whatever the marked triangles cover.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class NavMeshSource : public Component {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle

  // Replaces the geometry with a `sizeX` by `sizeZ` rectangle (m) centred on the object's
  // origin at local height `y`.
  void MakeRectangle(float sizeX, float sizeZ, float y = 0);

  void OnEnable() override;
};
