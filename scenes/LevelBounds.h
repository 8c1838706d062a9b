// Keeps the whale inside the level: below the water surface (it is a whale, not a bird) and
// within the square of the level's walls, which the seabed and wall colliders close from the
// other sides. Scene wiring for the level scene.
#pragma once

#include "platform/core/Component.h"

class LevelBounds : public Component {
 public:
  float surfaceY = -1.5f;  // highest point of the whale's centre
  float halfSize = 94.0f;  // the whale's centre stays within ±halfSize in x and z

  void LateUpdate() override;
};
