#include "platform/nav/internal/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/nav/internal/RecastPtr.h"

namespace {

// Detour keeps polygon vertex indices in 16 bits.
constexpr int kMaxTileVertices = 0xffff;

int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

// Completes a tile's polygons with what every tile shares (the agent, its place in the grid,
// the voxel size) and packs them as Detour tile data; empty, with `error` set, when that fails.
std::vector<unsigned char> PackTile(dtNavMeshCreateParams& params, const rcConfig& cfg,
                                    const NavBuildSettings& s, int tx, int tz, const char** error) {
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    *error = "navigation mesh data";
    return {};
  }
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

struct TileInput {
  const std::vector<float>& vertices;
  const std::vector<int>& triangles;
  const std::vector<float>& triangleBounds;  // min x, min z, max x, max z per triangle
  const NavBuildSettings& settings;
  rcConfig base;  // shared settings; bounds and size are per tile
};

// One tile's Detour data, or empty when it has nothing walkable. `error` names a failed step.
std::vector<unsigned char> BuildTile(const TileInput& in, int tx, int tz, const char** error) {
  rcConfig cfg = in.base;
  const float tileSize = static_cast<float>(cfg.tileSize) * cfg.cs;
  cfg.bmin[0] = in.base.bmin[0] + tx * tileSize - cfg.borderSize * cfg.cs;
  cfg.bmin[2] = in.base.bmin[2] + tz * tileSize - cfg.borderSize * cfg.cs;
  cfg.bmax[0] = in.base.bmin[0] + (tx + 1) * tileSize + cfg.borderSize * cfg.cs;
  cfg.bmax[2] = in.base.bmin[2] + (tz + 1) * tileSize + cfg.borderSize * cfg.cs;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;

  std::vector<int> tris;
  for (size_t t = 0; t < in.triangles.size() / 3; ++t) {
    const float* b = &in.triangleBounds[t * 4];
    if (b[0] > cfg.bmax[0] || b[2] < cfg.bmin[0] || b[1] > cfg.bmax[2] || b[3] < cfg.bmin[2])
      continue;
    tris.insert(tris.end(), in.triangles.begin() + static_cast<long>(t * 3),
                in.triangles.begin() + static_cast<long>(t * 3 + 3));
  }
  if (tris.empty()) return {};
  const int nv = static_cast<int>(in.vertices.size() / 3);
  const int nt = static_cast<int>(tris.size() / 3);

  rcContext ctx(false);
  RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    *error = "heightfield";
    return {};
  }
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.vertices.data(), nv, tris.data(), nt,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nv, tris.data(), areas.data(), nt, *solid,
                            cfg.walkableClimb)) {
    *error = "rasterizing";
    return {};
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    *error = "compact heightfield";
    return {};
  }
  solid.reset();
  // Layer regions: much faster than the watershed on open water, and tiles keep them compact.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
      !rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea)) {
    *error = "regions";
    return {};
  }
  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    *error = "contours";
    return {};
  }
  if (contours->nconts == 0) return {};
  RecastPtr<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) {
    *error = "polygon mesh";
    return {};
  }
  if (mesh->npolys == 0) return {};
  if (mesh->nverts >= kMaxTileVertices) {
    *error = "polygon mesh (too many vertices)";
    return {};
  }
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail)) {
    *error = "detail mesh";
    return {};
  }
  for (int i = 0; i < mesh->npolys; ++i)
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  return PackTile(params, cfg, in.settings, tx, tz, error);
}

// Whether the input is an axis-aligned rectangle at one height, wholly covered by its triangles
// (the shape a prey surface is made of); `lo` and `hi` are its bounds.
bool IsFlatRectangle(const std::vector<float>& vertices, const std::vector<int>& triangles,
                     const float* lo, const float* hi) {
  constexpr float kEpsilon = 1e-4f;
  if (hi[0] - lo[0] <= kEpsilon || hi[2] - lo[2] <= kEpsilon || hi[1] - lo[1] > kEpsilon)
    return false;
  auto corner = [&](int vertex) {
    const float* v = &vertices[static_cast<size_t>(vertex) * 3];
    bool x0 = std::fabs(v[0] - lo[0]) <= kEpsilon, x1 = std::fabs(v[0] - hi[0]) <= kEpsilon;
    bool z0 = std::fabs(v[2] - lo[2]) <= kEpsilon, z1 = std::fabs(v[2] - hi[2]) <= kEpsilon;
    if (!(x0 || x1) || !(z0 || z1)) return -1;
    return (x1 ? 1 : 0) + (z1 ? 2 : 0);
  };
  // The four triangles of corners, by the corner each leaves out; the rectangle is covered when
  // both halves of one diagonal are there.
  bool half[4] = {false, false, false, false};
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int mask = 0;
    for (int k = 0; k < 3; ++k) {
      int c = corner(triangles[t + k]);
      if (c < 0) return false;
      mask |= 1 << c;
    }
    for (int c = 0; c < 4; ++c)
      if (mask == (0xf & ~(1 << c))) half[c] = true;
  }
  return (half[0] && half[3]) || (half[1] && half[2]);
}

// One tile of a flat rectangle, made directly as a single four-sided polygon: the cells
// [cellLo, cellHi) of the whole grid in x and z are walkable, at height `y`.
std::vector<unsigned char> BuildFlatTile(const rcConfig& cfg, const NavBuildSettings& s, int tx,
                                         int tz, const int cellLo[2], const int cellHi[2], float y,
                                         const char** error) {
  const int size = cfg.tileSize;
  const int first[2] = {tx * size, tz * size};
  int lo[2], hi[2];
  for (int a = 0; a < 2; ++a) {
    lo[a] = std::max(cellLo[a], first[a]) - first[a];
    hi[a] = std::min(cellHi[a], first[a] + size) - first[a];
    if (hi[a] <= lo[a]) return {};
  }
  // Clockwise seen from above, as Recast lays out its polygons; an edge on the tile's side is a
  // portal when the surface goes on into the next tile.
  unsigned short verts[12] = {
      static_cast<unsigned short>(lo[0]), 0, static_cast<unsigned short>(lo[1]),
      static_cast<unsigned short>(lo[0]), 0, static_cast<unsigned short>(hi[1]),
      static_cast<unsigned short>(hi[0]), 0, static_cast<unsigned short>(hi[1]),
      static_cast<unsigned short>(hi[0]), 0, static_cast<unsigned short>(lo[1])};
  auto edge = [](bool portal, unsigned short side) {
    return static_cast<unsigned short>(portal ? 0x8000 | side : RC_MESH_NULL_IDX);
  };
  unsigned short polys[8] = {0,
                             1,
                             2,
                             3,
                             edge(lo[0] == 0 && cellLo[0] < first[0], 0),
                             edge(hi[1] == size && cellHi[1] > first[1] + size, 1),
                             edge(hi[0] == size && cellHi[0] > first[0] + size, 2),
                             edge(lo[1] == 0 && cellLo[1] < first[1], 3)};
  unsigned short flags = 1;
  unsigned char area = RC_WALKABLE_AREA;

  dtNavMeshCreateParams params{};
  params.verts = verts;
  params.vertCount = 4;
  params.polys = polys;
  params.polyAreas = &area;
  params.polyFlags = &flags;
  params.polyCount = 1;
  params.nvp = 4;
  params.bmin[0] = cfg.bmin[0] + static_cast<float>(first[0]) * cfg.cs;
  params.bmin[1] = y;
  params.bmin[2] = cfg.bmin[2] + static_cast<float>(first[1]) * cfg.cs;
  params.bmax[0] = params.bmin[0] + static_cast<float>(size) * cfg.cs;
  params.bmax[1] = y + cfg.ch;
  params.bmax[2] = params.bmin[2] + static_cast<float>(size) * cfg.cs;
  return PackTile(params, cfg, s, tx, tz, error);
}

}  // namespace

NavMeshTiles BuildNavMeshTiles(const std::vector<float>& vertices,
                               const std::vector<int>& triangles, const NavBuildSettings& s,
                               Log& log, bool forceRecast) {
  NavMeshTiles result;
  const int nv = static_cast<int>(vertices.size() / 3);
  const int nt = static_cast<int>(triangles.size() / 3);
  if (nv == 0 || nt == 0) return result;

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = std::max(s.tileCells, 16);
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(vertices.data(), nv, cfg.bmin, cfg.bmax);
  const float surfaceY = cfg.bmin[1];
  const bool flat = IsFlatRectangle(vertices, triangles, cfg.bmin, cfg.bmax);
  // Recast puts a surface on the top of its voxel: starting the grid just under one voxel below
  // the lowest triangle keeps a flat surface at its own height instead of one voxel above it.
  cfg.bmin[1] -= cfg.ch * 0.999f;
  cfg.bmax[1] += cfg.ch;
  int gridW = 0, gridH = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);

  result.tileSize = static_cast<float>(cfg.tileSize) * cfg.cs;
  result.tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
  result.tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;
  rcVcopy(result.origin, cfg.bmin);
  // Poly refs are 32 bits: tile bits + polygon bits + at least 10 bits of salt.
  const int tileBits = Log2Ceil(result.tilesX * result.tilesZ);
  if (tileBits > 14) {
    log.Error("navigation surface: the level is too large for its cell size");
    return result;
  }
  result.maxPolysPerTile = 1 << std::min(22 - tileBits, 16);

  std::vector<float> bounds(static_cast<size_t>(nt) * 4);
  for (int t = 0; t < nt; ++t) {
    float* b = &bounds[static_cast<size_t>(t) * 4];
    b[0] = b[1] = 1e30f;
    b[2] = b[3] = -1e30f;
    for (int k = 0; k < 3; ++k) {
      const float* v = &vertices[static_cast<size_t>(triangles[t * 3 + k]) * 3];
      b[0] = std::min(b[0], v[0]);
      b[1] = std::min(b[1], v[2]);
      b[2] = std::max(b[2], v[0]);
      b[3] = std::max(b[3], v[2]);
    }
  }
  TileInput in{vertices, triangles, bounds, s, cfg};
  // A flat rectangle keeps what Recast would leave of it: every cell it touches, less the
  // agent's radius in whole cells and one more, on each side.
  const int margin = cfg.walkableRadius + 1;
  const int cellLo[2] = {margin, margin};
  const int cellHi[2] = {
      static_cast<int>(std::ceil((cfg.bmax[0] - cfg.bmin[0]) / cfg.cs - 1e-3f)) - margin,
      static_cast<int>(std::ceil((cfg.bmax[2] - cfg.bmin[2]) / cfg.cs - 1e-3f)) - margin};
  for (int tz = 0; tz < result.tilesZ; ++tz)
    for (int tx = 0; tx < result.tilesX; ++tx) {
      const char* error = nullptr;
      std::vector<unsigned char> tile =
          flat && !forceRecast ? BuildFlatTile(cfg, s, tx, tz, cellLo, cellHi, surfaceY, &error)
                               : BuildTile(in, tx, tz, &error);
      if (error) {
        log.Error(std::string("navigation surface: ") + error + " failed for tile " +
                  std::to_string(tx) + "," + std::to_string(tz));
        continue;
      }
      if (!tile.empty()) result.tiles.push_back(std::move(tile));
    }
  if (result.tiles.empty())
    log.Error("navigation surface: nothing walkable in the marked geometry");
  return result;
}
