// The level's sea floor: a heightfield of gentle hills and sand ripples that rises into steep
// banks at its edges, sandy in colour (darker in the hollows, greyer on the banks), and the
// height of that floor anywhere, so that the scene can set rocks, coral, pickups and fish on it.
#pragma once

#include <cstdint>
#include <vector>

class Mesh;
class World;

struct Seabed {
  // size × size units centred on the origin, about 18,000 triangles; texture coordinates run
  // one unit per 8 world units (the sand texture tiles). Its first (n + 1)² vertices are the
  // grid, row by row from −z, each row from −x. Owned by world.resources.
  Mesh* mesh = nullptr;
  float size = 0;
  // The same floor cut into square tiles for drawing (row by row from −z, each row from −x), so
  // that what is out of view is skipped and the near floor can be drawn finer than the far one.
  // They share the grid points, normals and colours of `mesh`, so no seam shows between them.
  std::vector<Mesh*> tiles;
  // Each tile drawn coarser for the far floor: every second grid point inside, every one along
  // its border, so that it meets a full tile beside it without a crack. About half the triangles.
  std::vector<Mesh*> coarseTiles;
  // Height of the drawn floor at world x, z (on its triangles, so it matches the mesh between
  // grid points too); points outside the square take the height of its nearest edge.
  float HeightAt(float x, float z) const;
};

// The same seed and size give the same floor; the mesh is made once per run and kept.
Seabed MakeSeabed(World& world, uint32_t seed, float size = 200);
