// A text label: UTF-8 text laid out inside the element's rectangle. `fontSize` is in canvas
// units, so text grows with the screen like everything else. Labels are drawn upright: a rotated
// label is laid out in the screen rectangle that holds its turned box.
#pragma once

#include <string>

#include "platform/render/Overlay2D.h"
#include "platform/ui/Graphic.h"

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // wrap at the rectangle's width; otherwise lines run past it

  void Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const override;
};
