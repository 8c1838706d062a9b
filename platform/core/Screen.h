// The screen the game draws on, as cameras, the interface and components see it. The window
// writes the size when it opens and whenever it changes; without a window it stays 1280 x 720,
// so layout, hit tests and camera rays work the same headless.
#pragma once

#include "platform/math/Vector3.h"

struct Screen {
  Vector2 size{1280, 720};  // pixels
};
