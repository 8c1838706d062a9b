#include "platform/render/internal/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/internal/Font.h"

// A malformed sequence yields U+FFFD and skips one byte, so decoding picks up again at the next
// byte.
std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Keeps the lead byte's payload bits; each following byte adds six. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
    bool ok = extra >= 0 && i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((s[i + k] & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    // Four bytes can encode up to 0x1fffff, beyond the last code point.
    if (!ok || cp > 0x10ffff) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

struct Measure {
  const Font* font;
  int size;
  int Glyph(uint32_t cp) const { return font ? font->GlyphIndex(cp) : -1; }
  float Advance(int glyph) const {
    return font ? font->Advance(glyph, size) : TextLayout::StandInAdvance(size);
  }
  // Nothing is kerned against -1, which stands for the start of a line.
  float Kern(int a, int b) const { return font && a >= 0 ? font->Kerning(a, b, size) : 0; }
  // Width of cps[begin, end) without trailing spaces.
  float Width(const std::vector<uint32_t>& cps, size_t begin, size_t end) const {
    while (end > begin && cps[end - 1] == ' ') --end;
    float w = 0;
    int prev = -1;
    for (size_t i = begin; i < end; ++i) {
      int g = Glyph(cps[i]);
      w += Kern(prev, g) + Advance(g);
      prev = g;
    }
    return w;
  }
};

}  // namespace

TextLayoutResult TextLayout::Layout(const Font* font, const std::string& text, const Rect& box,
                                    float fontSize, TextAnchor anchor, bool wrap) {
  TextLayoutResult result;
  // Rounds to whole pixels; a size of 0.4 becomes 1.
  const int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
  result.pixelSize = size;
  const Measure m{font, size};
  const std::vector<uint32_t> cps = DecodeUtf8(text);

  // Break into lines [begin, end).
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  // Runs one past the end to close the last line. Empty text therefore gives one empty line, and a
  // final newline adds another.
  for (size_t i = 0; i <= cps.size(); ++i) {
    if (i == cps.size() || cps[i] == '\n') {
      lines.push_back({start, i});
      start = i + 1;
      continue;
    }
    // Spaces do not trigger a break, as trailing ones have no width. A line's first letter stays
    // even if it is too wide, so a narrow box cannot stall the loop.
    if (!wrap || cps[i] == ' ' || m.Width(cps, start, i + 1) <= box.width || i == start) continue;
    // Too wide: break after the last space of this line, or before this letter if there is none.
    size_t space = i;
    while (space > start && cps[space - 1] != ' ') --space;
    // If "to be or" overflows at the r, index 7, the line is [0, 6) and the next starts at the o.
    size_t end = space > start ? space : i;
    lines.push_back({start, end});
    start = end;
  }
  result.lineCount = static_cast<int>(lines.size());

  const float ascent = font ? font->Ascent(size) : size * 0.8f;
  const float blockHeight = static_cast<float>(size) * result.lineCount;
  float top;
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      top = box.y + box.height;
      break;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      // For a box of height 100 at y = 0 and two lines of size 20, top is 70 and the block spans
      // 30 to 70.
      top = box.y + (box.height + blockHeight) * 0.5f;
      break;
    default:
      top = box.y + blockHeight;
      break;
  }
  // Needs TextAnchor to list left, centre and right in that order within each row.
  const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right

  for (size_t l = 0; l < lines.size(); ++l) {
    auto [begin, end] = lines[l];
    const float width = m.Width(cps, begin, end);
    result.width = std::max(result.width, width);
    float x = column == 0   ? box.x
              : column == 1 ? box.x + (box.width - width) * 0.5f
                            : box.x + box.width - width;
    // Whole pixels keep the glyph pictures sharp.
    x = std::round(x);
    // y points up, so later lines subtract more.
    const float baseline = std::round(top - ascent - static_cast<float>(size) * l);
    int prev = -1;
    for (size_t i = begin; i < end; ++i) {
      int g = m.Glyph(cps[i]);
      x += m.Kern(prev, g);
      if (cps[i] != ' ' && cps[i] != '\t')
        result.glyphs.push_back({g, cps[i], std::round(x), baseline});
      // The pen keeps its fraction and only the stored position is rounded, so rounding errors do
      // not add up along the line.
      x += m.Advance(g);
      prev = g;
    }
  }
  return result;
}
