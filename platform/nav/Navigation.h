// Navigation for the game's swimming prey: a navigation surface built with Recast from the
// scene's NavMeshSource geometry, and agents moved over it by DetourCrowd with avoidance
// between them. One per World (world.Get<Navigation>()); agents register when enabled.
//
// - The surface is built after each scene load from every active, enabled NavMeshSource, and
//   again on Build() (for tests, or when sources appear later). A build that takes longer than
//   cacheThresholdMs is kept in memory under a hash of its input (geometry and settings), so
//   loading the same level again reuses it. Sources that add up to one flat, axis-aligned
//   rectangle (the usual prey surface) are not voxelized: each tile is made directly as one
//   polygon with the extent Recast would give it, in well under a millisecond.
// - PostUpdate moves every agent by the frame's scaled deltaTime: a time scale of 0.00005
//   slows them as much as everything else.
// - No surface (no sources, nothing walkable): agents stay where they are; nothing fails.
// - Paths are planned once per destination, over at most 256 polygons; agents pushed aside by
//   others steer back to the next corner of their path.
// - Avoidance: agents near the focus (the player, say) avoid one another in full, DetourCrowd
//   sampling the velocities that keep them clear; at most fullAvoidanceAgents of them, the
//   nearest within fullAvoidanceRadius. The others move at a flat cost each: they only step
//   out of the way, to their right, of the few others that overlap them. Without a focus every
//   agent avoids in full.
#pragma once

#include <memory>

#include "platform/core/Subsystem.h"
#include "platform/math/Vector3.h"

class GameObject;
class NavMeshAgent;
class World;

class Navigation : public Subsystem {
 public:
  explicit Navigation(World& world);
  ~Navigation() override;

  // Build settings, metres and degrees; used by the next Build.
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentRadius = 0.5f;  // the surface keeps this far from its edges
  float agentHeight = 1;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45;
  double cacheThresholdMs = 50;
  // Full avoidance near the focus (m, agents); used from the next frame on.
  float fullAvoidanceRadius = 30;
  int fullAvoidanceAgents = 32;

  // The object around which agents avoid one another in full; nullptr for every agent. The
  // focus is let go when its object is destroyed.
  void SetFocus(GameObject* focus);
  GameObject* focus() const;

  // Rebuilds the surface and places every agent on it again (their destinations are planned
  // anew). Returns whether there is a surface now.
  bool Build();
  bool hasSurface() const;
  // Whether the last Build reused a cached surface, and how long it took (ms).
  bool lastBuildFromCache() const;
  double lastBuildMilliseconds() const;
  // The point of the surface nearest to `position` within `maxDistance` (m) in every axis.
  bool SamplePosition(Vector3 position, float maxDistance, Vector3* hit) const;

  void PostUpdate() override;
  void SceneUnloading() override;
  void SceneLoaded() override;

  // Used by NavMeshAgent.
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  // Puts the agent on the surface at the point nearest to its object; false without a surface.
  bool Place(NavMeshAgent& agent);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
