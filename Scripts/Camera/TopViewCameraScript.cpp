/*
 * Copies the target's position and angles in LateUpdate, so that moves made in the same frame's
 * Update are already included.
 */
#include "Scripts/Camera/TopViewCameraScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void TopViewCameraScript::OnEnable() {
  m_transform = &transform();
}

void TopViewCameraScript::Start() {
  if (GameObject* car = world().FindWithTag("Car")) target = car->transform().Find("COM");
}

void TopViewCameraScript::LateUpdate() {
  if (!target) return;
  Vector3 p = target->position();
  Vector3 e = target->eulerAngles();
  m_transform->SetPosition({p.x, p.y + distance, p.z});
  // A pitch of 90 points the view straight down and replaces the target's own pitch.
  m_transform->SetEulerAngles({90, e.y, e.z});
}
