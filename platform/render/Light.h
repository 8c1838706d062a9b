// A directional light: it shines along its object's forward direction with `color` ×
// `intensity`. The renderer uses the first enabled light in hierarchy order; without one,
// surfaces get the ambient light alone.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
};
