// The on-screen joystick: a component on the background picture, with the movable knob as a
// direct child ("Handle", field `handle`). A finger that goes down on the background (or the
// knob) drags it: the deflection is (finger - background centre) / radius, where the radius is
// half the background's width on screen, clamped to length 1, and zero below `deadZone`. While
// held, the interface writes the deflection and the held flag into the input module's touch
// stick (the virtual axes "Horizontal" and "Vertical"); releasing, or the joystick going
// inactive, recentres the knob and zeroes the axes.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class RectTransform;

class Joystick : public Component {
 public:
  RectTransform* handle = nullptr;  // a direct child of the background
  float deadZone = 0.1f;

  // The current deflection (each axis in [-1, 1], length at most 1) and whether a finger holds it.
  Vector2 value() const { return value_; }
  bool held() const { return held_; }

  // The background's centre in screen pixels and its radius in pixels.
  Vector2 ScreenCentre() const;
  float RadiusPixels() const;

  // Used by the interface: a finger at `screenPoint` holds the joystick / lets it go.
  void Drag(Vector2 screenPoint);
  void Release();

  void OnDisable() override { Release(); }

 private:
  void PlaceHandle();
  Vector2 value_;
  bool held_ = false;
};
