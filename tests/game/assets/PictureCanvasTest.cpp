// Painting passes over blocks of the canvas that a shape cannot reach; what it paints must be
// exactly what a walk over every pixel paints, for shapes whose distances stretch up to twice
// (ellipses, lettering), at every block edge of canvases that are no multiple of a block.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/PictureCanvas.h"

namespace {

// Every pixel's centre in turn, as painting did before it learnt to skip.
void FillEveryPixel(PictureCanvas& c, const std::function<float(Vector2)>& shape, Color colour,
                    std::vector<Color>& out) {
  out.assign(static_cast<size_t>(c.width()) * c.height(), Color::clear());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float cover = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      Color paint = colour;
      paint.a *= cover;
      if (cover > 0) PictureCanvas::Over(out[static_cast<size_t>(y) * c.width() + x], paint);
    }
}

}  // namespace

TEST(PictureCanvasTest, SkippingBlocksPaintsExactlyWhatEveryPixelWouldGet) {
  struct Case {
    const char* what;
    std::function<float(Vector2)> shape;
  };
  const Case cases[] = {
      {"a small circle inside one block",
       [](Vector2 p) {
         return Sdf::Circle(p, {20, 20}, 1.5f);
       }},
      {"a circle across block edges",
       [](Vector2 p) {
         return Sdf::Circle(p, {33, 17}, 12);
       }},
      {"a thin ring",
       [](Vector2 p) {
         return std::fabs(Sdf::Circle(p, {30, 22}, 15)) - 0.6f;
       }},
      {"an ellipse stretched twice",
       [](Vector2 p) {
         return Sdf::Circle({p.x, (p.y - 20) * 2 + 20}, {30, 20}, 14);
       }},
      {"a polygon",
       [](Vector2 p) {
         return Sdf::Polygon(p, {{3, 3}, {60, 10}, {25, 41}});
       }},
      {"a shape that reaches the last column and row",
       [](Vector2 p) {
         return Sdf::RoundedBox(p, {66, 44}, {4, 4}, 1);
       }},
  };
  for (const Case& c : cases) {
    PictureCanvas canvas(67, 45);
    canvas.FillColor(c.shape, {0.2f, 0.6f, 0.9f, 1});
    std::vector<Color> reference;
    FillEveryPixel(canvas, c.shape, {0.2f, 0.6f, 0.9f, 1}, reference);
    int painted = 0, differing = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const Color a = canvas.At(x, y), b = reference[static_cast<size_t>(y) * 67 + x];
        painted += a.a > 0;
        differing += a.a != b.a || (a.a > 0 && (a.r != b.r || a.g != b.g || a.b != b.b));
      }
    EXPECT_GT(painted, 0) << c.what;
    EXPECT_EQ(differing, 0) << c.what;
  }
}
