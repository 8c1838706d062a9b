// Builds the data of a navigation surface from world-space triangles with Recast. Internal to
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
};

// Detour navigation mesh data for `vertices` (x, y, z per vertex) and `triangles` (three
// indices each, already checked), one tile; empty when nothing walkable came out (logged).
std::vector<unsigned char> BuildNavMeshData(const std::vector<float>& vertices,
                                            const std::vector<int>& triangles,
                                            const NavBuildSettings& settings, Log& log);
