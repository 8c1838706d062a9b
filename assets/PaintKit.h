// The brushes shared by the interface's and the menus' pictures: the outline colours, gradients,
// outlined and glossy shapes, the round and the pill-shaped button faces, a star's outline, and
// outlined lettering from a distance field. Everything paints on a PictureCanvas in pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/ColorMix.h"
#include "assets/PictureCanvas.h"
#include "assets/StrokeFont.h"
#include "platform/math/Mathf.h"

namespace PaintKit {

inline const Color kOutline{0.05f, 0.1f, 0.22f, 1};
inline const Color kButtonEdge{0.08f, 0.3f, 0.05f, 1};

inline Color Rgba(float r, float g, float b, float a = 1) {
  return {r, g, b, a};
}

// A vertical gradient from `bottom` at y0 to `top` at y1.
inline auto Vertical(Color bottom, Color top, float y0, float y1) {
  return [=](Vector2 p) { return MixColor(bottom, top, (p.y - y0) / (y1 - y0)); };
}

// An ellipse (approximate distance, good for edges a few pixels wide).
inline float Ellipse(Vector2 p, Vector2 c, Vector2 r) {
  Vector2 q((p.x - c.x) / r.x, (p.y - c.y) / r.y);
  float k = q.magnitude();
  return (k - 1) * std::min(r.x, r.y);
}

// The box around `points`, grown by `grow` pixels: the only pixels a polygon fill can touch.
inline std::pair<Vector2, Vector2> Around(const std::vector<Vector2>& points, float grow) {
  Vector2 lo = points[0], hi = points[0];
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo - Vector2(grow, grow), hi + Vector2(grow, grow)};
}

// Shape filled with `paint` inside a dark outline `outline` pixels wide.
template <class Shape, class Paint>
void Outlined(PictureCanvas& c, Shape&& shape, Paint&& paint, float outline,
              Color line = kOutline) {
  c.FillColor([&](Vector2 p) { return shape(p) - outline; }, line);
  c.Fill(shape, paint);
}

// A soft white gloss over the upper part of a shape.
template <class Shape>
void Gloss(PictureCanvas& c, Shape&& shape, float y0, float y1, float alpha) {
  c.Fill(shape,
         [=](Vector2 p) { return Rgba(1, 1, 1, alpha * Mathf::Clamp01((p.y - y0) / (y1 - y0))); });
}

// A round button face with a border, the symbol drawn by `symbol`.
template <class Symbol>
void RoundButton(PictureCanvas& c, float size, Color low, Color high, float alpha,
                 Symbol&& symbol) {
  const float r = size / 2 - 4;
  const Vector2 centre(size / 2, size / 2);
  auto disc = [=](Vector2 p) { return Sdf::Circle(p, centre, r); };
  c.FillColor(disc, Rgba(1, 1, 1, std::min(1.0f, alpha + 0.2f)));
  Color lo = low, hi = high;
  lo.a = hi.a = alpha;
  c.Fill([&](Vector2 p) { return disc(p) + size * 0.05f; }, Vertical(lo, hi, 0, size));
  Gloss(
      c, [&](Vector2 p) { return disc(p) + size * 0.08f; }, size * 0.5f, size * 0.95f, 0.3f);
  symbol();
}

// A pill-shaped button face: a dark edge, a vertical gradient and a gloss.
inline void ButtonFace(PictureCanvas& c, Color edge, Color low, Color high) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {w / 2, h / 2}, {w / 2 - 3, h / 2 - 3}, h / 2 - 6);
  };
  c.FillColor(box, edge);
  c.Fill([&](Vector2 p) { return box(p) + 5; }, Vertical(low, high, 0, h));
  Gloss(
      c, [&](Vector2 p) { return box(p) + 9; }, h * 0.5f, h * 0.9f, 0.35f);
}

inline void ButtonFace(PictureCanvas& c) {
  ButtonFace(c, kButtonEdge, Rgba(0.22f, 0.62f, 0.1f), Rgba(0.5f, 0.88f, 0.28f));
}

// Lettering from a distance field: a soft shadow, a dark outline and a gradient fill.
inline void Letter(PictureCanvas& c, const DistanceField& f, float outline, Color low, Color high,
                   Color line, Vector2 shadow) {
  const float h = static_cast<float>(c.height());
  auto at = [&](Vector2 p, Vector2 off) {
    return f.At(static_cast<int>(p.x - off.x), static_cast<int>(p.y - off.y));
  };
  c.Fill([&](Vector2 p) { return at(p, shadow) - outline; },
         [](Vector2) { return Rgba(0, 0, 0, 0.35f); });
  c.FillColor([&](Vector2 p) { return at(p, {}) - outline; }, line);
  c.Fill([&](Vector2 p) { return at(p, {}); },
         [=](Vector2 p) {
           // The fill brightens towards the top, with a light band across the upper third.
           float t = (p.y - h * 0.2f) / (h * 0.6f);
           Color col = MixColor(low, high, t);
           return MixColor(col, Rgba(1, 1, 1),
                           0.25f * std::max(0.0f, 1 - std::fabs(t - 0.78f) * 8));
         });
}

// A five-pointed star's outline around `centre`, outer radius `r`, one point straight up.
inline std::vector<Vector2> StarPoints(Vector2 centre, float r) {
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    float a = Mathf::PI / 2 + i * Mathf::PI / 5, radius = i % 2 ? r * 0.45f : r;
    star.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
  }
  return star;
}

}  // namespace PaintKit
