// Coarser copies of a mesh for drawing it far away, where its triangles would be smaller than a
// pixel or two: vertices are merged by a grid over the mesh's box, keeping apart those that face
// different ways (the two faces of a thin coin stay two faces), and triangles that collapse are
// dropped. Sub-meshes keep their order; positions, normals, uvs and colours of merged vertices
// are averaged.
#pragma once

#include "platform/render/Mesh.h"

class MeshSimplifier {
 public:
  // A copy of `mesh` on a grid of `cells` cells along the box's longest side (at least 1). An
  // invalid or empty mesh gives an empty copy.
  static Mesh Simplify(const Mesh& mesh, int cells);
  // Triangles over all sub-meshes.
  static int TriangleCount(const Mesh& mesh);
};
