// Makes the camera on its object draw into an interface element's rectangle: a map view laid out
// with the HUD, so that it keeps to the safe area's corner and its size in canvas units on every
// screen, as the buttons around it do. Updated after every frame's updates, before drawing.
#pragma once

#include "platform/core/Component.h"

class RectTransform;

class UiViewport : public Component {
 public:
  RectTransform* area = nullptr;  // not owned; an element of the same scene

  void LateUpdate() override;
};
