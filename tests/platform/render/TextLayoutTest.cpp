/*
 * Checks where text layout places glyphs and how it decodes UTF-8, using a real font but no
 * window. Each fixture test gets its own log and a freshly loaded font, passes a string and a box
 * to the layout, and reads positions, line count and width from the result. Heights grow upwards,
 * so later lines have smaller y. The decoder test needs neither font nor log and stands outside
 * the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/math/NumberFormat.h"
#include "platform/render/internal/Font.h"
#include "platform/render/internal/TextLayout.h"
#include "tests/TempFolder.h"

namespace {

struct TextLayoutTest : ::testing::Test {
  Log log;
  std::unique_ptr<Font> font;
  void SetUp() override {
    // Messages are still kept in the log, which the broken-font test reads back.
    log.echo = false;
    font = Font::Load(Font::FindDefault(Application{}), log);
    // A fatal failure here keeps the test body from running, so the tests use the font without a
    // null check.
    ASSERT_NE(font, nullptr) << "DejaVu Sans (fonts-dejavu-core) is needed for these tests";
  }
  // Gives one y per line, in glyph order. It compares only with the last y kept, so the glyphs of
  // a line must be adjacent and share exactly the same y.
  static std::vector<float> Baselines(const TextLayoutResult& r) {
    std::vector<float> out;
    for (const PlacedGlyph& g : r.glyphs)
      if (out.empty() || out.back() != g.y) out.push_back(g.y);
    return out;
  }
};

TEST_F(TextLayoutTest, AnchorsPlaceTheBlockInsideTheBox) {
  const Rect box{100, 50, 400, 200};
  struct Case {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 top, 1 middle, 2 bottom
  } cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
               {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperCenter, 1, 0},
               {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::LowerLeft, 0, 2}};
  for (const Case& c : cases) {
    TextLayoutResult r = TextLayout::Layout(font.get(), "Whale", box, 32, c.anchor, false);
    ASSERT_EQ(r.glyphs.size(), 5u);
    ASSERT_EQ(r.lineCount, 1);
    const float left = r.glyphs[0].x;
    // For a width of 90 the left edge would be 100, 255 or 410.
    const float expectedLeft = c.column == 0   ? box.x
                               : c.column == 1 ? box.x + (box.width - r.width) / 2
                                               : box.x + box.width - r.width;
    EXPECT_NEAR(left, expectedLeft, 1.0f) << "anchor " << static_cast<int>(c.anchor);
    // The line's 32 pixels sit at the top, the middle or the bottom of the box.
    const float lineTop = r.glyphs[0].y + font->Ascent(32);
    // With y upwards, the line's top is expected at 250, 166 or 82.
    const float expectedTop = c.row == 0   ? box.y + box.height
                              : c.row == 1 ? box.y + (box.height + 32) / 2
                                           : box.y + 32;
    EXPECT_NEAR(lineTop, expectedTop, 1.0f) << "anchor " << static_cast<int>(c.anchor);
    for (size_t i = 1; i < r.glyphs.size(); ++i) EXPECT_GT(r.glyphs[i].x, r.glyphs[i - 1].x);
  }
}

// Every locale's thousands separator is a glyph of the game's font, not its box for a missing
// one, and leaves a gap between the digits.
TEST_F(TextLayoutTest, TheFontDrawsTheThousandsSeparatorsOfEveryLocale) {
  for (const char* locale : {"en_US", "de_DE", "fr_FR", "de_CH", "ru_RU"}) {
    TextLayoutResult r = TextLayout::Layout(font.get(), NumberFormat::Thousands(2800, locale),
                                            {0, 0, 400, 60}, 32, TextAnchor::MiddleLeft, false);
    // Four digits and one separator.
    ASSERT_EQ(r.glyphs.size(), 5u) << locale;
    for (const PlacedGlyph& g : r.glyphs)
      EXPECT_NE(g.glyph, 0) << locale << ": U+" << std::hex << g.codepoint;
    // Glyph 0 is the 2 and glyph 2 the 8, so their distance is the first digit's advance plus the
    // separator's, which must exceed 3 pixels.
    EXPECT_GT(r.glyphs[2].x - r.glyphs[0].x, font->Advance(r.glyphs[0].glyph, 32) + 3) << locale;
  }
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndInsideWordsLongerThanTheBox) {
  const Rect narrow{0, 0, 120, 300};
  TextLayoutResult r = TextLayout::Layout(font.get(), "eat ten fish before time", narrow, 20,
                                          TextAnchor::UpperLeft, true);
  EXPECT_GE(r.lineCount, 2);
  EXPECT_LE(r.width, narrow.width);
  auto lines = Baselines(r);
  ASSERT_EQ(static_cast<int>(lines.size()), r.lineCount);
  // Each baseline lies one font size below the previous one.
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i - 1] - lines[i], 20);
  EXPECT_EQ(r.glyphs.size(), 20u);  // every letter, no spaces

  // The same text without wrapping overflows the box, which shows that the width limit above comes
  // from wrapping.
  TextLayoutResult unwrapped = TextLayout::Layout(font.get(), "eat ten fish before time", narrow,
                                                  20, TextAnchor::UpperLeft, false);
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_GT(unwrapped.width, narrow.width);

  // With no space to break at, the word itself is split and no letter may be lost.
  TextLayoutResult word =
      TextLayout::Layout(font.get(), "WWWWWWWWWWWWWWWW", narrow, 20, TextAnchor::UpperLeft, true);
  EXPECT_GT(word.lineCount, 1);
  EXPECT_LE(word.width, narrow.width);
  EXPECT_EQ(word.glyphs.size(), 16u);

  // A newline ends the line even with wrapping off.
  TextLayoutResult breaks =
      TextLayout::Layout(font.get(), "LEVEL 3\nCOMPLETE", narrow, 20, TextAnchor::UpperLeft, false);
  EXPECT_EQ(breaks.lineCount, 2);
}

TEST_F(TextLayoutTest, WithoutAFontEveryCharacterGetsAStandInBox) {
  TextLayoutResult r =
      TextLayout::Layout(nullptr, "ab c", {0, 0, 500, 100}, 20, TextAnchor::LowerLeft, false);
  ASSERT_EQ(r.glyphs.size(), 3u);
  // Distinct from 0, which is the font's own glyph for a missing character.
  for (const PlacedGlyph& g : r.glyphs) EXPECT_EQ(g.glyph, -1);
  EXPECT_FLOAT_EQ(r.glyphs[1].x - r.glyphs[0].x, TextLayout::StandInAdvance(20));
  // The space has no box but still advances, hence four advances for three glyphs.
  EXPECT_FLOAT_EQ(r.width, 4 * TextLayout::StandInAdvance(20));
}

TEST_F(TextLayoutTest, AMissingOrBrokenFontFileIsReportedNotFatal) {
  TempFolder folder{"font"};
  const std::string missing = folder.Impossible("DejaVuSans.ttf");
  EXPECT_EQ(Font::Load(missing, log), nullptr);
  EXPECT_TRUE(log.Contains(missing));
  EXPECT_EQ(Font::Load("/proc/self/cmdline", log), nullptr);  // a file that is not a font
  // One line per failed load; the successful load in SetUp must have logged nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Utf8, DecodesTextAndReplacesBrokenBytes) {
  // Sequences of one, two, three and four bytes.
  EXPECT_EQ(TextLayout::DecodeUtf8("A\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\xb3"),
            (std::vector<uint32_t>{'A', 0xe9, 0x20ac, 0x1f433}));
  // The literal is split because a hex escape would otherwise take in the b as another digit.
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xff"
                                   "b"),
            (std::vector<uint32_t>{'a', 0xfffd, 'b'}));
  // A sequence cut short gives one replacement per byte, not one for the whole.
  EXPECT_EQ(TextLayout::DecodeUtf8("\xe2\x82"), (std::vector<uint32_t>{0xfffd, 0xfffd}));
}

}  // namespace
