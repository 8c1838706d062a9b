/*
 * Clamps the object's position in each LateUpdate and writes it back only when the clamping
 * changed it.
 */
#include "scenes/LevelBounds.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

void LevelBounds::LateUpdate() {
  Vector3 p = transform().position();
  Vector3 kept{Mathf::Clamp(p.x, -halfSize, halfSize), p.y > surfaceY ? surfaceY : p.y,
               Mathf::Clamp(p.z, -halfSize, halfSize)};
  if (!(kept == p)) transform().SetPosition(kept);
}
