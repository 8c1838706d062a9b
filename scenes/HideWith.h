// Scene wiring: the `companions` go away with its object and come back with it. Switching the
// object off switches them off, remembering which were on; switching it on again brings those
// back. The level's map view goes with the HUD: away when a win or a time-up hides the HUD, back
// when a watched video continues the level.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class GameObject;

class HideWith : public Component {
 public:
  // Objects of the same scene; held weakly, as scene teardown may remove them first.
  std::vector<ObjectRef> companions;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ObjectRef> hidden_;  // the companions that were on when the object went off
};
