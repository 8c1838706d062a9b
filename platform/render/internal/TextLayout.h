// Places the glyphs of a UTF-8 text in a box: lines of `fontSize` pixels, wrapped at spaces when
// the box is too narrow (a word longer than the whole line is broken between letters), aligned
// by the anchor. Works without a font too: every character then takes a box-shaped stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Overlay2D.h"

class Font;

struct PlacedGlyph {
  int glyph = -1;  // glyph index in the font; -1 for a stand-in box (no font)
  uint32_t codepoint = 0;
  float x = 0, y = 0;  // pen on the baseline, screen pixels, y up
};

struct TextLayoutResult {
  int pixelSize = 0;
  std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not listed
  int lineCount = 0;
  float width = 0;  // widest line, pixels
};

class TextLayout {
 public:
  // Lays `text` out in `box`; `font` may be null. Invalid UTF-8 bytes show as U+FFFD.
  static TextLayoutResult Layout(const Font* font, const std::string& text, const Rect& box,
                                 float fontSize, TextAnchor anchor, bool wrap);
  static std::vector<uint32_t> DecodeUtf8(const std::string& text);
  // Size of the stand-in box drawn for a glyph without a font, at `pixelSize`.
  static float StandInAdvance(int pixelSize) { return pixelSize * 0.6f; }
};
