/*
 * Adds the drags of the accepted touches to two stored angles, then rebuilds the camera's pose
 * from them and the target's current position. The pose is set every frame, touched or not, so the
 * camera follows a moving target.
 */
#include "Scripts/Camera/CameraOrbitScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

float CameraOrbitScript::ClampAngle(float angle, float min, float max) {
  // Only one turn is corrected: -370 becomes -10, which the default limits then raise to 10.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Mathf::Clamp(angle, min, max);
}

void CameraOrbitScript::Start() {
  if (GameObject* car = world().FindWithTag("Car")) target = car->transform().Find("COM");
}

void CameraOrbitScript::Update() {
  if (!target) return;
  Input& input = world().Get<Input>();
  Vector2 screen = world().screen.size;
  // On a screen 1080 pixels high the lower edge lies at 216.
  margin = Rect{0, 0.2f * screen.y, screen.x, screen.y};
  for (const Touch& t : input.touches()) {
    if (!margin.Contains(t.position.x, t.position.y)) continue;
    touch = t;
    x += touch.deltaPosition.x * xspeed * 0.02f;
    // Subtracted, so an upward drag lowers the pitch: 100 pixels at `yspeed` 5 take off 100 * 5 *
    // 0.02 = 10 degrees.
    y = ClampAngle(y - touch.deltaPosition.y * yspeed * 0.02f, yMin, yMax);
  }
  Quaternion rotation = Quaternion::Euler(y, x, 0);
  transform().SetRotation(rotation);
  // The offset points straight back from an unturned camera; turning it by the camera's own
  // rotation keeps the target in the centre of the view.
  transform().SetPosition(target->position() + rotation * Vector3{0, 0, -distance});
}
