// The direct build of a flat rectangle must give agents the surface Recast would have given:
// the same walkable extent, tiles joined so that a path runs straight across all of them.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/nav/internal/NavMeshBuilder.h"

namespace {

struct Surface {
  dtNavMesh* mesh = dtAllocNavMesh();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
  ~Surface() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

// Loads the tiles into a Detour mesh and notes the extent of their polygons.
void Load(const NavMeshTiles& tiles, Surface& s) {
  dtNavMeshParams params{};
  std::copy(tiles.origin, tiles.origin + 3, params.orig);
  params.tileWidth = params.tileHeight = tiles.tileSize;
  params.maxTiles = tiles.tilesX * tiles.tilesZ;
  params.maxPolys = tiles.maxPolysPerTile;
  ASSERT_TRUE(dtStatusSucceed(s.mesh->init(&params)));
  for (const auto& tile : tiles.tiles) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    std::memcpy(copy, tile.data(), tile.size());
    ASSERT_TRUE(dtStatusSucceed(
        s.mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr)));
  }
  ASSERT_TRUE(dtStatusSucceed(s.query->init(s.mesh, 2048)));
  const dtNavMesh& mesh = *s.mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* t = mesh.getTile(i);
    if (!t || !t->header) continue;
    for (int p = 0; p < t->header->polyCount; ++p)
      for (int k = 0; k < t->polys[p].vertCount; ++k) {
        const float* v = &t->verts[t->polys[p].verts[k] * 3];
        for (int a = 0; a < 3; ++a) {
          s.lo[a] = std::min(s.lo[a], v[a]);
          s.hi[a] = std::max(s.hi[a], v[a]);
        }
      }
  }
}

// Length of the straight path between two points of the surface; -1 when it is not reached.
float PathLength(Surface& s, const float* from, const float* to) {
  dtQueryFilter filter;
  const float extents[3] = {2, 4, 2};
  dtPolyRef start = 0, end = 0;
  float a[3], b[3];
  s.query->findNearestPoly(from, extents, &filter, &start, a);
  s.query->findNearestPoly(to, extents, &filter, &end, b);
  if (!start || !end) return -1;
  dtPolyRef path[256];
  int n = 0;
  s.query->findPath(start, end, a, b, &filter, path, &n, 256);
  if (n == 0 || path[n - 1] != end) return -1;
  float straight[256 * 3];
  int ns = 0;
  s.query->findStraightPath(a, b, path, n, straight, nullptr, nullptr, &ns, 256);
  float length = 0;
  for (int i = 1; i < ns; ++i) length += dtVdist(&straight[(i - 1) * 3], &straight[i * 3]);
  return length;
}

TEST(NavMeshBuilderTest, AFlatRectangleMatchesTheRecastSurface) {
  struct Case {
    float x, z, sizeX, sizeZ, y;
  };
  // One tile, several tiles, sizes that are not whole cells, and the game's prey surface.
  const Case cases[] = {{0, 0, 12, 12, 0},
                        {-20, 5, 61.3f, 33.7f, -5},
                        {3.1f, -7.9f, 40.05f, 90, 2.5f},
                        {-95, -95, 190, 190, -18}};
  NavBuildSettings settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeX);
    const float x1 = c.x + c.sizeX, z1 = c.z + c.sizeZ;
    std::vector<float> vertices = {c.x, c.y, c.z, c.x, c.y, z1, x1, c.y, z1, x1, c.y, c.z};
    std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
    Log log;
    log.echo = false;
    Surface flat, voxels;
    Load(BuildNavMeshTiles(vertices, triangles, settings, log), flat);
    Load(BuildNavMeshTiles(vertices, triangles, settings, log, true), voxels);
    EXPECT_FALSE(log.Contains("navigation surface"));
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(flat.lo[a], voxels.lo[a], 0.31f) << "axis " << a;
      EXPECT_NEAR(flat.hi[a], voxels.hi[a], 0.31f) << "axis " << a;
    }
    EXPECT_GE(flat.lo[0], c.x + settings.agentRadius);
    EXPECT_LE(flat.hi[2], z1 - settings.agentRadius);
    EXPECT_FLOAT_EQ(flat.lo[1], c.y);
    // Corner to corner across every tile: reached, and as long as over Recast's surface.
    const float from[3] = {c.x + 1.5f, c.y, c.z + 1.5f}, to[3] = {x1 - 1.5f, c.y, z1 - 1.5f};
    const float length = PathLength(flat, from, to);
    EXPECT_GT(length, dtVdist(from, to) - 0.05f);
    EXPECT_NEAR(length, PathLength(voxels, from, to), 0.3f);
  }
}

TEST(NavMeshBuilderTest, OtherShapesAreVoxelized) {
  // Half a rectangle, and a rectangle with a corner raised: the flat shortcut would cover the
  // missing half and flatten the slope.
  struct Case {
    std::vector<float> vertices;
    std::vector<int> triangles;
    float probe[3];
    bool nearProbe;
    float minY;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 10, 10, 0, 10, 10, 0, 0}, {0, 1, 2}, {8.5f, 0, 1.5f}, false, -1},
      {{0, 0, 0, 0, 0, 10, 10, 0.6f, 10, 10, 0, 0},
       {0, 1, 2, 0, 2, 3},
       {8.5f, 1, 8.5f},
       true,
       0.2f}};
  NavBuildSettings settings;
  for (const Case& c : cases) {
    Log log;
    log.echo = false;
    Surface s;
    Load(BuildNavMeshTiles(c.vertices, c.triangles, settings, log), s);
    dtQueryFilter filter;
    const float extents[3] = {1, 2, 1};
    dtPolyRef ref = 0;
    float at[3];
    s.query->findNearestPoly(c.probe, extents, &filter, &ref, at);
    // Detour's nearest point may lie outside the search box: it is the distance that tells.
    const bool onSurface = ref && std::hypot(at[0] - c.probe[0], at[2] - c.probe[2]) < 0.5f;
    EXPECT_EQ(onSurface, c.nearProbe);
    if (ref) {
      EXPECT_GT(at[1], c.minY);
    }
  }
}

}  // namespace
