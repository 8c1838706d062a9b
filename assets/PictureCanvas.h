// Paints the game's pictures in code. A shape is given by its signed distance in pixels
// (negative inside), so that edges come out smooth over one pixel and an outline is the same
// shape grown by its width. Paint is laid over what is there already (straight alpha). Rows run
// bottom to top, like Texture2D.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Texture2D;

// Signed distance shapes in pixels, negative inside; combine them with std::min / std::max.
struct Sdf {
  static float Circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).magnitude() - radius;
  }
  // A box of half size `half` with corners rounded by `radius`.
  static float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    float qx = std::fabs(p.x - centre.x) - half.x + radius;
    float qy = std::fabs(p.y - centre.y) - half.y + radius;
    float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  }
  // A stroke of half width `radius` from a to b with round ends.
  static float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = ba.sqrMagnitude();
    float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).magnitude() - radius;
  }
  // A closed polygon (either winding).
  static float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = (p - v[0]).sqrMagnitude();
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vector2 e = v[j] - v[i], w = p - v[i];
      float h = std::clamp((w.x * e.x + w.y * e.y) / e.sqrMagnitude(), 0.0f, 1.0f);
      d = std::min(d, (w - e * h).sqrMagnitude());
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  }
};

class PictureCanvas {
 public:
  // Transparent pixels keep the colour of `background` (with alpha 0), which is what filtering
  // blends into the edges of shapes: give it the colour of the pictures' outer edge.
  PictureCanvas(int width, int height, Color background = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  Color At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Lays `paint(p)` over every pixel inside `shape(p)` (both called with the pixel centre);
  // only pixels in the box lo..hi are visited (the whole canvas by default).
  // The canvas is walked in blocks, and a block whose centre lies farther outside the shape
  // than twice the block's reach is passed over whole: none of its pixels could be reached by a
  // distance that changes by at most two pixels per pixel (an ellipse stretched twice, the
  // lettering's fields). Shapes must keep to that; most change by one.
  template <class Shape, class Paint>
  void Fill(Shape&& shape, Paint&& paint, Vector2 lo = {-1e9f, -1e9f}, Vector2 hi = {1e9f, 1e9f}) {
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y)));
    for (int by = y0; by < y1; by += kBlock)
      for (int bx = x0; bx < x1; bx += kBlock) {
        const int ex = std::min(x1, bx + kBlock), ey = std::min(y1, by + kBlock);
        // From the middle of the block's pixel centres to the farthest of them.
        const Vector2 middle(0.5f * static_cast<float>(bx + ex),
                             0.5f * static_cast<float>(by + ey));
        const float reach =
            0.5f * std::hypot(static_cast<float>(ex - bx - 1), static_cast<float>(ey - by - 1));
        if (shape(middle) - 2 * reach >= 0.5f) continue;
        for (int y = by; y < ey; ++y)
          for (int x = bx; x < ex; ++x) {
            Vector2 p(x + 0.5f, y + 0.5f);
            float cover = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (cover <= 0) continue;
            Color c = paint(p);
            c.a *= cover;
            Over(pixels_[static_cast<size_t>(y) * width_ + x], c);
          }
      }
  }
  template <class Shape>
  void FillColor(Shape&& shape, Color color, Vector2 lo = {-1e9f, -1e9f},
                 Vector2 hi = {1e9f, 1e9f}) {
    Fill(
        shape, [color](Vector2) { return color; }, lo, hi);
  }

  // The picture as a texture.
  std::unique_ptr<Texture2D> ToTexture(const std::string& name) const;

  // Straight-alpha "over".
  static void Over(Color& dst, Color src) {
    if (src.a >= 1 || dst.a <= 0) {
      // Even a faint first coat sets the colour, so edges never blend towards the background.
      if (src.a > 0) dst = src;
      return;
    }
    float a = src.a + dst.a * (1 - src.a);
    float keep = dst.a * (1 - src.a);
    dst = {(src.r * src.a + dst.r * keep) / a, (src.g * src.a + dst.g * keep) / a,
           (src.b * src.a + dst.b * keep) / a, a};
  }

 private:
  static constexpr int kBlock = 8;
  int width_, height_;
  std::vector<Color> pixels_;
};
