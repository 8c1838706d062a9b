// Draws the sea floor's tiles near the viewer in full, with the sand texture, and the far ones
// coarser, with a plain material of the texture's average colour. Far off, the sand's grain and
// ripples are lost in the fog and in the shrunken texture anyway, and drawing them there would
// cost a software rasteriser about half of its frame. Scene wiring for the level's seabed.
//
// MapFloor makes the floor for a view from high above (the map), where even the coarse tiles'
// triangles would be a few pixels each: the software rasteriser shades every triangle in whole
// blocks of pixels, so small ones cost it several times their size.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;

class SeabedDetail : public Component {
 public:
  struct Tile {
    MeshFilter* filter;  // the tile's mesh and renderer; not owned
    MeshRenderer* renderer;
    Mesh* fullMesh;  // drawn near, and the coarser copy drawn far; not owned
    Mesh* coarseMesh;
    Vector3 center;  // its box in world space
    Vector3 extents;
  };
  std::vector<Tile> tiles;
  Transform* viewer = nullptr;  // the camera the player looks through; not owned
  Material* nearMaterial = nullptr;
  Material* farMaterial = nullptr;
  float detailDistance = 55;  // from the viewer to the nearest point of a tile's box

  void LateUpdate() override;

  // `floor` (a square grid whose first (n + 1)² vertices are its points, row by row) with every
  // `step`-th point of each row and column kept, their normals, uvs and colours with them; the
  // grid's side must be a multiple of `step`. The caller owns the result.
  static std::unique_ptr<Mesh> MapFloor(const Mesh& floor, int step);
};
