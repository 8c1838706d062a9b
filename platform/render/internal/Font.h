// A TrueType font (DejaVu Sans for the game's interface) read with stb_truetype: metrics and
// glyph pictures at whole pixel sizes. The renderer finds the font file itself (FindDefault);
// headless runs never load one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Log;
struct Application;

// A glyph's coverage picture: one byte per pixel, row 0 at the top. Its box is relative to the
// pen on the baseline, in pixels with y up: left x0, right x1, top y1, bottom y0.
struct GlyphBitmap {
  int width = 0, height = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  ~Font();
  // Reads a .ttf file; a missing or unreadable file gives one log line and nullptr.
  static std::unique_ptr<Font> Load(const std::string& path, Log& log);
  // Where the game's font is looked for, in order: the copy the build placed beside the game,
  // the game's streaming assets, the system's fonts-dejavu-core. The first existing path, or
  // the system path when none exists (Load then reports it).
  static std::string FindDefault(const Application& app);

  const std::string& path() const { return path_; }
  // Glyph index of a Unicode code point (0, the box glyph, when the font lacks it).
  int GlyphIndex(uint32_t codepoint) const;
  // At `pixelSize` pixels from the lowest descender to the highest ascender:
  float Ascent(int pixelSize) const;              // above the baseline, positive
  float Advance(int glyph, int pixelSize) const;  // pen movement after the glyph
  float Kerning(int left, int right, int pixelSize) const;
  GlyphBitmap Rasterize(int glyph, int pixelSize) const;

 private:
  struct Impl;
  Font() = default;
  std::string path_;
  std::unique_ptr<Impl> impl_;
};
