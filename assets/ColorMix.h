// Blending colours for the generated content.
#pragma once

#include "platform/math/Color.h"

// a to b by t (clamped to [0, 1]), alpha included.
inline Color MixColor(Color a, Color b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
