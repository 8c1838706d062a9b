// A painted picture lets its pixels go only when its painter can make them again, and a write
// makes the pixels the texture's own.
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 4;

// Pixels all of one grey level, counting how often they were painted.
struct CountingPainter {
  int* runs;
  uint8_t level;
  size_t bytes = kSide * kSide * 4;
  std::vector<uint8_t> operator()() const {
    ++*runs;
    return std::vector<uint8_t>(bytes, level);
  }
};

TEST(Texture2DTest, PaintedPixelsAreLetGoAndPaintedAgainWhenAskedFor) {
  int runs = 0;
  Texture2D t(kSide, kSide);
  t.pixels() = CountingPainter{&runs, 90}();
  t.SetPainter(CountingPainter{&runs, 90});
  t.ReleasePixels();
  EXPECT_FALSE(t.pixelsHeld());
  EXPECT_NEAR(t.GetPixel(3, 2).g, 90 / 255.0f, 1e-6f);
  EXPECT_TRUE(t.pixelsHeld());
  EXPECT_EQ(runs, 2);
  // Held pixels are not painted again.
  EXPECT_EQ(t.GetPixel(0, 0).r, t.GetPixel(1, 1).r);
  EXPECT_EQ(runs, 2);
}

TEST(Texture2DTest, PixelsWithoutAPainterOrWrittenSinceStay) {
  int runs = 0;
  struct Case {
    const char* what;
    bool painter;
    bool written;
  };
  for (const Case& c : {Case{"no painter", false, false}, Case{"written after", true, true}}) {
    SCOPED_TRACE(c.what);
    Texture2D t(kSide, kSide);
    if (c.painter) t.SetPainter(CountingPainter{&runs, 90});
    if (c.written) t.SetPixel(1, 2, Color{0, 0, 1, 1});
    t.ReleasePixels();
    EXPECT_TRUE(t.pixelsHeld());
    EXPECT_FALSE(t.hasPainter());
    EXPECT_EQ(t.GetPixel(0, 0).r, 1.0f);
    if (c.written) {
      EXPECT_EQ(t.GetPixel(1, 2).b, 1.0f);
    }
  }
  EXPECT_EQ(runs, 0);
}

TEST(Texture2DTest, APainterOfAnotherSizeStillGivesTheTexturesSize) {
  for (size_t bytes : {size_t{0}, size_t{7}, size_t{kSide * kSide * 4 * 3}}) {
    SCOPED_TRACE(bytes);
    int runs = 0;
    Texture2D t(kSide, kSide);
    t.SetPainter(CountingPainter{&runs, 20, bytes});
    t.ReleasePixels();
    EXPECT_EQ(std::as_const(t).pixels().size(), size_t{kSide * kSide * 4});
    EXPECT_EQ(runs, 1);
  }
}

}  // namespace
