/*
 * Draws a texture region over the element's four screen corners unless the tinted colour is fully
 * transparent.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Overlay2D.h"
#include "platform/ui/UiLayout.h"

void RawImage::Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const {
  Color c = color * tint;
  if (c.a <= 0) return;
  overlay.DrawQuad(space.ScreenCorners(), texture, uvRect, c);
}
