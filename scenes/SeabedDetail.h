// Draws the sea floor's tiles near the viewer in full, with the sand texture, and the far ones
// coarser, with a plain material of the texture's average colour. Far off, the sand's grain and
// ripples are lost in the fog and in the shrunken texture anyway, and drawing them there would
// cost a software rasteriser about half of its frame. Scene wiring for the level's seabed.
#pragma once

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
};
