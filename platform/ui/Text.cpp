/*
 * Draws a label in the upright screen box around its four transformed corners.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/UiLayout.h"

void Text::Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const {
  Color c = color * tint;
  if (c.a <= 0 || text.empty()) return;
  auto corners = space.ScreenCorners();
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // The length of one mapped vertical unit, so canvas and element scale count but rotation does
  // not: font size 14 at scale 2 draws at 28 pixels.
  float pixelsPerUnit = space.toScreen.ApplyVector({0, 1}).magnitude();
  overlay.DrawText(text, {x0, y0, x1 - x0, y1 - y0}, static_cast<float>(fontSize) * pixelsPerUnit,
                   c, alignment, wrap);
}
