// A navigation agent: moves its object over the navigation surface towards a destination, at
// up to `speed`, avoiding other agents, and turns the object towards its motion (about the
// world's up axis) at `angularSpeed`. The Navigation moves every agent once per frame, after
// Update, by the frame's scaled time.
//
// - An agent off the surface starts at the nearest point on it (the object is moved there); an
//   agent with no surface at all stays where it is, hasPath false, remainingDistance infinite.
// - SetDestination plans at the next move: pathPending is true until then. A destination off
//   the surface, or out of reach, leads to the nearest point the agent can reach.
// - remainingDistance is the length of the rest of the path: infinite until a path has been
//   planned, and again while a new one is pending. It stays finite (about 0) after arrival,
//   when hasPath turns false.
// - With autoBraking the agent slows down to stop at the destination; without it, it keeps its
//   speed up to the point and stops there.
// - Fields may be changed at any time; speed and the rest take effect at the next move.
// - Moving the object's transform by hand is a Warp to that place (the path is planned again).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // m/s
  float acceleration = 8;      // m/s^2
  float angularSpeed = 120;    // degrees/s
  float stoppingDistance = 0;  // m; arrival this close to the destination
  bool autoBraking = true;
  float radius = 0.5f;     // m, for avoidance
  float height = 1;        // m
  bool isStopped = false;  // brakes and stays put, keeping the path

  // Sends the agent towards `target` (world space). False when the agent is not on a surface;
  // the destination is then kept and planned once the agent is placed.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  bool pathPending() const { return pathPending_; }
  float remainingDistance() const;
  bool hasPath() const { return hasPath_ && !pathPending_; }
  // m/s, as of the last move.
  Vector3 velocity() const { return velocity_; }
  bool isOnNavMesh() const { return polygon_ != 0; }
  // Puts the agent at the nearest point of the surface to `position`, dropping its path.
  // False when there is no surface (the object is still moved).
  bool Warp(Vector3 position);
  // Drops the path; the agent brakes to a stop.
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  Vector3 destination_;
  bool hasDestination_ = false;
  bool pathPending_ = false;
  bool hasPath_ = false;
  bool planned_ = false;          // a path has been planned at least once since the last Warp
  std::vector<Vector3> corners_;  // the rest of the path, its end last
  Vector3 velocity_;
  Vector3 position_;      // where the agent last put its object
  uint64_t polygon_ = 0;  // the surface's polygon under it; 0 off the surface
  int crowdIndex_ = -1;   // its place in the crowd while it avoids others in full
  bool chosen_ = false;   // picked for full avoidance this frame
};
