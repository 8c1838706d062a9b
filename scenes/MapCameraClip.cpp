#include "scenes/MapCameraClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void MapCameraClip::LateUpdate() {
  auto* camera = gameObject().GetComponent<Camera>();
  if (!camera || !target) return;
  // The camera sits `height` above the target; the surface is that far minus the target's depth.
  float toSurface = target->position().y + height - surfaceY;
  camera->nearClipPlane = std::max(0.3f, toSurface + 0.5f);
}
