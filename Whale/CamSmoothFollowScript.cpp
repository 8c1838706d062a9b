/*
 * Moves its own object after a target, keeping a smoothed velocity and a wanted yaw between
 * frames. Each step first updates that state from the target's motion, then eases yaw and height,
 * and last places the object and aims it. OnEnable seeds the state first, since otherwise the
 * first velocity would be measured from an outdated position.
 */
#include "Whale/CamSmoothFollowScript.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"

void CamSmoothFollowScript::OnEnable() {
  m_transform = &transform();
  ResetSmoothFollow();
}

void CamSmoothFollowScript::LateUpdate() {
  DoSmoothFollow();
}

void CamSmoothFollowScript::ResetSmoothFollow() {
  if (!target) return;
  m_smoothLastPos = target->position();
  m_smoothVelocity = target->forward() * 2.0f;
  m_smoothTargetAngle = target->eulerAngles().y;
}

void CamSmoothFollowScript::DoSmoothFollow() {
  if (!target || !m_transform) return;
  float dt = world().time.deltaTime;
  Vector3 p = target->position();

  // Only the horizontal motion counts; a still or slow target keeps the last wanted yaw.
  if (dt > 0) {
    Vector3 velocity{(p.x - m_smoothLastPos.x) / dt, 0, (p.z - m_smoothLastPos.z) / dt};
    m_smoothLastPos = p;
    if (velocity.magnitude() > 1) {
      float t = Mathf::Clamp01(velocityDamping * dt);
      m_smoothVelocity = m_smoothVelocity + (velocity - m_smoothVelocity) * t;
      m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * Mathf::Rad2Deg;
    }
  }
  if (!followVelocity) m_smoothTargetAngle = target->eulerAngles().y;

  float wantedHeight = p.y + height;
  float currentHeight = m_transform->position().y;

  // Turn the shorter way round.
  float yaw = m_transform->eulerAngles().y;
  // Repeat brings the difference into 0 to 360: from yaw 10 to a wanted 350 it is 340, which the
  // next line turns into -20.
  float d = Mathf::Repeat(m_smoothTargetAngle - yaw, 360.0f);
  if (d > 180) d -= 360;
  // The clamp keeps a long frame from swinging past the wanted yaw: damping 3 over 0.5 s would
  // otherwise give a factor of 1.5.
  yaw += d * Mathf::Clamp01(rotationDamping * dt);

  float rad = yaw * Mathf::Deg2Rad;
  Vector3 position = p - Vector3{std::sin(rad), 0, std::cos(rad)} * distance;
  position.y = currentHeight + (wantedHeight - currentHeight) * Mathf::Clamp01(heightDamping * dt);
  m_transform->SetPosition(position);
  // Must follow SetPosition, because the direction to look in depends on where the object now
  // stands.
  m_transform->LookAt(p + Vector3{0, height * viewHeightRatio, 0}, Vector3::up());
}
