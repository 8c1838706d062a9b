#include "Whale/FishMovementScript.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

void FishMovementScript::Start() {
  agent = GetComponent<NavMeshAgent>();
  if (agent) agent->autoBraking = false;
  GotoNextPoint();
}

void FishMovementScript::Update() {
  if (agent && !agent->pathPending() && agent->remainingDistance() < 0.5f) GotoNextPoint();
}

void FishMovementScript::GotoNextPoint() {
  if (!agent || !path || path->childCount() == 0) return;
  // An index the scene left out of range sends nowhere this time and wraps round.
  if (Transform* point = path->GetChild(destPoint)) agent->SetDestination(point->position());
  destPoint = (destPoint + 1) % path->childCount();
}
