// A texture drawn as it is (a frame of an animation, an ad picture), showing the `uvRect` part of
// it; without a texture it draws its colour.
#pragma once

#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

class RawImage : public Graphic {
 public:
  const Texture2D* texture = nullptr;  // not owned
  Rect uvRect{0, 0, 1, 1};

  void Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const override;
};
