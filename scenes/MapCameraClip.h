// Keeps the water surface out of the map: the map camera hangs high above the whale, over the
// surface, so its near plane is pushed just past the surface every frame. Scene wiring for the
// level's map view.
#pragma once

#include "platform/core/Component.h"

class Camera;
class Transform;

class MapCameraClip : public Component {
 public:
  Transform* target = nullptr;  // what the map follows (the whale)
  float height = 70;            // how far above the target the map camera hangs
  float surfaceY = 0.5f;        // the water surface's height

  void LateUpdate() override;
};
