/*
 * Starts a canvas fully transparent and converts its float colours into a new 8-bit RGBA texture
 * of the same size.
 */
#include "assets/PictureCanvas.h"

#include <cstdint>

#include "platform/render/Texture2D.h"

// pixels_ is sized from the clamped members, so width_ and height_ must stay declared before it.
PictureCanvas::PictureCanvas(int width, int height, Color background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_,
              Color{background.r, background.g, background.b, 0}) {}

std::unique_ptr<Texture2D> PictureCanvas::ToTexture(const std::string& name) const {
  auto texture = std::make_unique<Texture2D>(width_, height_, name);
  uint8_t* out = texture->pixels().data();
  auto byte = [](float v) {
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 127.5, then 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  for (const Color& c : pixels_) {
    *out++ = byte(c.r);
    *out++ = byte(c.g);
    *out++ = byte(c.b);
    *out++ = byte(c.a);
  }
  return texture;
}
