/*
 * Converts the sprite's pixel rectangle to 0 to 1 texture coordinates and draws one tinted quad,
 * narrowed to the sprite's proportions on request.
 */
#include "platform/ui/Image.h"

#include "platform/render/Overlay2D.h"
#include "platform/ui/UiLayout.h"

void Image::Draw(Overlay2D& overlay, const UiSpace& space, Color tint) const {
  Color c = color * tint;
  if (c.a <= 0) return;
  UiSpace drawn = space;
  const Texture2D* texture = sprite ? sprite->texture : nullptr;
  Rect uv{0, 0, 1, 1};
  if (texture && texture->width() > 0 && texture->height() > 0) {
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    Rect px = sprite->rect;
    // A rectangle without area means the whole texture.
    if (px.width <= 0 || px.height <= 0) px = {0, 0, w, h};
    uv = {px.x / w, px.y / h, px.width / w, px.height / h};
    Rect& r = drawn.rect;
    if (preserveAspect && r.width > 0 && r.height > 0) {
      float aspect = px.width / px.height;
      // A square sprite in a 200 x 100 box: 2 > 1, so the width becomes 100 and x moves by 50 to
      // centre it.
      if (r.width / r.height > aspect) {
        float fitted = r.height * aspect;
        r.x += (r.width - fitted) / 2;
        r.width = fitted;
      } else {
        float fitted = r.width / aspect;
        r.y += (r.height - fitted) / 2;
        r.height = fitted;
      }
    }
  }
  overlay.DrawQuad(drawn.ScreenCorners(), texture, uv, c);
}
