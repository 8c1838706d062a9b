/*
 * Holds an agent's side of path following: requests and resets are recorded as flags here, while
 * placing the agent is left to the Navigation it registers with.
 */
#include "platform/nav/NavMeshAgent.h"

#include <limits>

#include "platform/core/World.h"
#include "platform/nav/Navigation.h"

bool NavMeshAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  pathPending_ = isOnNavMesh();
  return isOnNavMesh();
}

float NavMeshAgent::remainingDistance() const {
  if (!planned_ || pathPending_) return std::numeric_limits<float>::infinity();
  float d = 0;
  Vector3 from = position_;
  // From (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) this gives 3 + 4 = 7; no corners give 0.
  for (Vector3 c : corners_) {
    d += Vector3::Distance(from, c);
    from = c;
  }
  return d;
}

bool NavMeshAgent::Warp(Vector3 position) {
  transform().SetPosition(position);
  ResetPath();
  if (Navigation* nav = world().TryGet<Navigation>()) return nav->Place(*this);
  return false;
}

// Leaves destination_, velocity_ and polygon_ alone, so isOnNavMesh is unaffected.
void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  pathPending_ = false;
  hasPath_ = false;
  planned_ = false;
  corners_.clear();
}

void NavMeshAgent::OnEnable() {
  world().Get<Navigation>().Register(*this);
}

void NavMeshAgent::OnDisable() {
  if (Navigation* nav = world().TryGet<Navigation>()) nav->Unregister(*this);
}
