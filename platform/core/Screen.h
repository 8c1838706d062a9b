// The screen the game draws on, as cameras, the interface and components see it. The window
// writes the size when it opens and whenever it changes; without a window it is the device
// profile's (1280 x 720 unless one is chosen), so layout, hit tests and camera rays work the same
// headless.
//
// The safe area is the part of the screen that no camera cutout, rounded corner or system bar
// hides. The interface keeps its HUD, buttons and dialogs inside it; backdrops and the 3D view
// fill the whole screen. The platform writes the insets with the size: on a phone from the
// system, on the desktop from the device profile (none by default).
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// How far the safe area keeps from each edge of the screen, in pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool operator==(const ScreenInsets&) const = default;
  // These insets, grown so that nothing inside them reaches into corners rounded with `radius`
  // pixels: the two shorter edges (left and right of a landscape screen) keep at least the radius,
  // which on a wide screen costs the layout no height.
  ScreenInsets ClearOfCorners(float radius, Vector2 size) const {
    ScreenInsets out = *this;
    if (radius <= 0) return out;
    float& a = size.x >= size.y ? out.left : out.bottom;
    float& b = size.x >= size.y ? out.right : out.top;
    if (a < radius) a = radius;
    if (b < radius) b = radius;
    return out;
  }
};

struct Screen {
  Vector2 size{1280, 720};  // pixels
  ScreenInsets safeInsets;
  float dpi = 0;  // pixels per inch, as the system or the device profile says; 0 when unknown

  // The safe area in pixels, origin bottom left. Insets that would leave less than half of the
  // screen either way (a window shrunk below a phone's cutout) are not believed: the whole screen
  // is the safe area then.
  Rect safeArea() const {
    const ScreenInsets& i = safeInsets;
    const float width = size.x - i.left - i.right, height = size.y - i.top - i.bottom;
    if (i.left < 0 || i.right < 0 || i.top < 0 || i.bottom < 0 || width < size.x / 2 ||
        height < size.y / 2)
      return {0, 0, size.x, size.y};
    return {i.left, i.bottom, width, height};
  }
};
