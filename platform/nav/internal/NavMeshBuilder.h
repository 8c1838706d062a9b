// Builds the data of a navigation surface from world-space triangles with Recast, in square
// tiles so that the cost grows with the area and no polygon spans the whole level. Internal to
// the navigation module.
#pragma once

#include <vector>

class Log;

struct NavBuildSettings {
  float cellSize = 0.3f;       // m, horizontal voxel size
  float cellHeight = 0.2f;     // m, vertical voxel size
  float agentRadius = 0.5f;    // m, the surface keeps this far from its edges and walls
  float agentHeight = 1;       // m of free space needed above the surface
  float agentMaxClimb = 0.4f;  // m, steps an agent can take
  float agentMaxSlope = 45;    // degrees
  int tileCells = 64;          // cells along a tile's side
};

// Detour tile data for a dtNavMesh laid out as `tilesX` by `tilesZ` tiles of `tileSize` m from
// `origin`; `tiles` holds only the tiles that have something walkable.
struct NavMeshTiles {
  float origin[3] = {0, 0, 0};
  float tileSize = 0;
  int tilesX = 0, tilesZ = 0;
  int maxPolysPerTile = 0;
  std::vector<std::vector<unsigned char>> tiles;
  bool empty() const { return tiles.empty(); }
};

// `vertices` holds x, y, z per vertex; `triangles` three checked indices each, facing up.
// Empty when nothing walkable came out (logged). An axis-aligned rectangle at one height (the
// usual prey surface) skips Recast: each tile is then one polygon of the same extent, made in
// microseconds; `forceRecast` voxelizes it anyway (to compare the two).
NavMeshTiles BuildNavMeshTiles(const std::vector<float>& vertices,
                               const std::vector<int>& triangles, const NavBuildSettings& settings,
                               Log& log, bool forceRecast = false);
