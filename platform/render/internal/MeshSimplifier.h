// Coarser copies of a mesh for drawing it far away, where its triangles would be smaller than a
// pixel or two: vertices are merged by a grid over the mesh's box into one point per cell, and
// within a cell those that face different ways keep their own normals, uvs and colours (the two
// faces of a thin sheet stay two faces, lit from their own sides); triangles that collapse, and
// repeats, are dropped. Since faces that met still meet, a copy has no cracks. Sub-meshes keep
// their order; the attributes of merged vertices are averaged.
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
