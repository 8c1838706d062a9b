// A prey fish on patrol: its navigation agent swims through the children of `path` in child
// order, and from the last back to the first, for ever. Braking is switched off so the fish
// keeps its speed into each point; the next point is sent once the agent is within 0.5 of the
// current one. A route with one point sends the fish to it again; an empty route leaves it be.
// The whale's contacts change the agent's speed from outside.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class NavMeshAgent;

class FishMovementScript : public Component {
 public:
  Transform* path = nullptr;       // parent of the patrol points; not owned, set by the scene
  std::vector<Transform*> points;  // kept for the scene; nothing reads it
  int destPoint = 0;               // index of the next patrol point
  NavMeshAgent* agent = nullptr;   // the fish's own agent, found before the first frame

  // Sends the agent to patrol point destPoint and moves destPoint on.
  void GotoNextPoint();

  void Start() override;
  void Update() override;
};
