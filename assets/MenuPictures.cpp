#include "assets/Pictures.h"

#include <cmath>

#include "assets/ColorMix.h"
#include "assets/PictureCanvas.h"
#include "platform/render/Texture2D.h"

std::unique_ptr<Texture2D> MakeMenuBackdrop() {
  constexpr int kWidth = 128, kHeight = 256;
  const Color deep{0.02f, 0.12f, 0.26f, 1}, mid{0.05f, 0.36f, 0.52f, 1},
      surface{0.35f, 0.78f, 0.86f, 1};
  PictureCanvas canvas(kWidth, kHeight, deep);
  canvas.Fill([](Vector2) { return -1.0f; },
              [&](Vector2 p) {
                const float t = p.y / kHeight;
                Color c = t < 0.6f ? MixColor(deep, mid, t / 0.6f)
                                   : MixColor(mid, surface, (t - 0.6f) / 0.4f);
                // Shafts of light leaning to the right, strongest near the surface.
                const float across = p.x + (kHeight - p.y) * 0.35f;
                const float shafts = std::pow(0.5f + 0.5f * std::sin(across * 0.11f), 6.0f) *
                                     (0.5f + 0.5f * std::sin(across * 0.037f + 1.3f));
                return MixColor(c, surface, shafts * 0.35f * t * t);
              });
  return canvas.ToTexture("MenuBackdrop");
}
