// The base of everything the interface draws (images, raw images, text labels). A graphic is
// drawn, and can be hit by the pointer, while its component is enabled and its object is active
// in the hierarchy of a canvas.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

class Overlay2D;
struct UiSpace;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Whether the graphic catches the pointer (and so hides what lies below it from presses).
  bool raycastTarget = true;

  // Draws the graphic into `space` with its colour multiplied by `tint` (fades, button states).
  virtual void Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const = 0;
};
