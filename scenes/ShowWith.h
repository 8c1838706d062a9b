// Scene wiring: each time its object is switched on, it switches the `show` objects on and the
// `hide` objects off. The level starts its showcase camera (in place of the follow camera and
// the map) with the level-complete screen, and brings the stars in with the result panel.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class GameObject;

class ShowWith : public Component {
 public:
  std::vector<GameObject*> show;  // not owned; objects of the same scene
  std::vector<GameObject*> hide;

  void OnEnable() override;
};
