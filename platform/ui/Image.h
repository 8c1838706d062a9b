// A picture: a sprite tinted by its colour, or a plain rectangle of its colour when it has no
// sprite. With preserveAspect the sprite is fitted inside the rectangle, centred, keeping its
// proportions; hit tests still use the whole rectangle.
#pragma once

#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

class Image : public Graphic {
 public:
  const Sprite* sprite = nullptr;  // not owned; sprites live in the run's resources
  bool preserveAspect = false;

  void Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const override;
};
