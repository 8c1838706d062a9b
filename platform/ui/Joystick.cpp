/*
 * Turns a finger position into a deflection and shows it on the knob. Drag and Release store the
 * value and held flag first, then call PlaceHandle, which reads the stored value.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

Vector2 Joystick::ScreenCentre() const {
  return ui_layout::Resolve(gameObject()).ScreenCentre();
}

float Joystick::RadiusPixels() const {
  UiSpace space = ui_layout::Resolve(gameObject());
  return space.toScreen.ApplyVector({space.rect.width, 0}).magnitude() / 2;
}

void Joystick::Drag(Vector2 screenPoint) {
  float radius = RadiusPixels();
  // With radius 100, a finger 250 pixels to the right gives 2.5, clamped to 1; 5 pixels give 0.05,
  // which the default dead zone zeroes.
  Vector2 v = radius > 0 ? (screenPoint - ScreenCentre()) / radius : Vector2{};
  float length = v.magnitude();
  if (length > 1) v = v / length;
  if (length < deadZone) v = {};
  value_ = v;
  held_ = true;
  PlaceHandle();
}

void Joystick::Release() {
  value_ = {};
  held_ = false;
  PlaceHandle();
}

void Joystick::PlaceHandle() {
  if (!handle) return;
  // The knob moves in the background's own units, so a scaled or turned joystick still keeps it
  // under the finger.
  Rect r = ui_layout::Resolve(gameObject()).rect;
  Vector3& p = handle->transform().localPosition;
  p.x = r.x + r.width / 2 + value_.x * r.width / 2;
  // Width is used for y too, so the knob's travel stays circular.
  p.y = r.y + r.height / 2 + value_.y * r.width / 2;
}
