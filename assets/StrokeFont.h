// The lettering of the game's captions ("LEVEL 1" … "LEVEL 10", "TIME UP!", "OK", the title and
// the promoted titles' banners): bold capitals and digits drawn as thick strokes with round
// ends, kept as distance pictures so that a caption can take an outline and a shadow of any
// width. Letters are 6 units tall; the font knows the digits, ! and the capitals A to Z (others
// are drawn as spaces).
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

// Distances in pixels (negative inside the strokes), row 0 at the bottom. Far from every stroke
// the distance is the field's `far` value.
struct DistanceField {
  int width = 0, height = 0;
  float far = 0;
  std::vector<float> d;

  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return far;
    return d[static_cast<size_t>(y) * width + x];
  }
};

class StrokeFont {
 public:
  // `pixelsPerUnit` sets the size (letters are 6 units tall), `strokeUnits` the half width of
  // the strokes; distances are kept up to `reach` pixels outside the strokes. Only the
  // characters in `characters` are prepared (others are drawn as spaces).
  StrokeFont(float pixelsPerUnit, float strokeUnits, float reach, const std::string& characters);

  // Width of `text` in pixels from the outer edge of its first stroke to that of its last.
  int TextWidth(const std::string& text) const;
  // Height of the letters in pixels, strokes included.
  int TextHeight() const;
  // `text` laid out in a width × height field, centred, on whole pixels.
  DistanceField Render(const std::string& text, int width, int height) const;

 private:
  struct Glyph {
    char c = ' ';
    float width = 1.6f;  // units between the centres of the outermost strokes
    std::vector<std::vector<Vector2>> strokes;
    DistanceField tile;  // the glyph alone, with `reach` pixels of margin
  };
  const Glyph& GlyphFor(char c) const;
  int Advance(const Glyph& g) const;
  int Margin() const;

  float ppu_, stroke_, reach_;
  std::vector<Glyph> glyphs_;
};
