#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace {

struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Detour keeps polygon vertex indices in 16 bits.
constexpr int kMaxTileVertices = 0xffff;

int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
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
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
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

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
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
  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    *error = "contours";
    return {};
  }
  if (contours->nconts == 0) return {};
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) {
    *error = "polygon mesh";
    return {};
  }
  if (mesh->npolys == 0) return {};
  if (mesh->nverts >= kMaxTileVertices) {
    *error = "polygon mesh (too many vertices)";
    return {};
  }
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail)) {
    *error = "detail mesh";
    return {};
  }
  for (int i = 0; i < mesh->npolys; ++i)
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  const NavBuildSettings& s = in.settings;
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
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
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

}  // namespace

NavMeshTiles BuildNavMeshTiles(const std::vector<float>& vertices,
                               const std::vector<int>& triangles, const NavBuildSettings& s,
                               Log& log) {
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
  for (int tz = 0; tz < result.tilesZ; ++tz)
    for (int tx = 0; tx < result.tilesX; ++tx) {
      const char* error = nullptr;
      std::vector<unsigned char> tile = BuildTile(in, tx, tz, &error);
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
