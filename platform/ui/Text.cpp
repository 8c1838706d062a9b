/*
 * Draws a label within its screen bounds, skipping empty or fully transparent ones.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiLayout.h"

void Text::Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const {
  Color c = color * tint;
  if (c.a <= 0 || text.empty()) return;
  // The transformed up vector's length gives the scale, however the label is turned.
  float pixelsPerUnit = space.toScreen.ApplyVector({0, 1}).magnitude();
  overlay.DrawText(text, space.ScreenBounds(), static_cast<float>(fontSize) * pixelsPerUnit, c,
                   alignment, wrap);
}
