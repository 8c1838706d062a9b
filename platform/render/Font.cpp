/*
 * Turns a TrueType file into glyph metrics and coverage bitmaps through stb_truetype. Load hands
 * out a Font only once the file has been parsed, so the other methods use impl_ without checking
 * it. A codepoint first goes through GlyphIndex; Advance, Kerning and Rasterize take the glyph
 * index it returns.
 */
#include "platform/render/internal/Font.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

// Kept private to this file so that no other copy of stb_truetype in the program can clash.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#ifndef WHALE_FONT_PATH
#define WHALE_FONT_PATH ""
#endif

// `info` points into `data` instead of copying it, so the bytes must stay in place, neither
// resized nor freed, while `info` is in use.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, Log& log) {
  // Far more than any font needs.
  constexpr size_t kMaxBytes = size_t{64} << 20;
  std::string bytes, reason;
  switch (RegularFile::Read(path, kMaxBytes, bytes, reason)) {
    case RegularFile::Result::Read:
      break;
    case RegularFile::Result::Missing:
      log.Error("font '" + path + "' not found: text is drawn as boxes");
      return nullptr;
    default:
      log.Error("font '" + path + "' could not be read (" + reason + "): text is drawn as boxes");
      return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->data.assign(bytes.begin(), bytes.end());
  // stb is given no length, so data shorter than the 12-byte header is turned down before stb
  // reads it.
  const int offset =
      impl->data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    log.Error("font '" + path + "' could not be read: text is drawn as boxes");
    return nullptr;
  }
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  std::unique_ptr<Font> font(new Font());
  font->path_ = path;
  font->impl_ = std::move(impl);
  return font;
}

// The first candidate that is a regular file wins. With none, the system path is returned all the
// same, so that Load has a path to name in its log line.
std::string Font::FindDefault(const Application& app) {
  const std::string system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  for (const std::string& p :
       {std::string(WHALE_FONT_PATH), app.streamingAssetsPath + "/fonts/DejaVuSans.ttf", system})
    if (!p.empty() && RegularFile::KindOf(p) == RegularFile::Kind::Regular) return p;
  return system;
}

int Font::GlyphIndex(uint32_t codepoint) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

// The scale is the pixel size over ascent minus descent: 1900 and -500 units at 24 pixels give
// 0.01, so an ascent of 19 pixels.
float Font::Ascent(int pixelSize) const {
  return impl_->ascent * stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(pixelSize));
}

float Font::Advance(int glyph, int pixelSize) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
  return advance * stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(pixelSize));
}

float Font::Kerning(int left, int right, int pixelSize) const {
  return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) *
         stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(pixelSize));
}

GlyphBitmap Font::Rasterize(int glyph, int pixelSize) const {
  GlyphBitmap g;
  const float scale = stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(pixelSize));
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &ix0, &iy0, &ix1, &iy1);
  g.width = ix1 - ix0;
  g.height = iy1 - iy0;
  // stb's box has y growing downwards from the baseline.
  g.x0 = ix0;
  g.x1 = ix1;
  // Changing the sign also swaps the edges: iy0 = -15 and iy1 = 3 become y0 = -3 and y1 = 15.
  g.y0 = -iy1;
  g.y1 = -iy0;
  // A glyph without an outline, such as a space, returns here with empty coverage.
  if (g.width <= 0 || g.height <= 0) {
    g.width = g.height = 0;
    return g;
  }
  g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
  stbtt_MakeGlyphBitmap(&impl_->info, g.coverage.data(), g.width, g.height, g.width, scale, scale,
                        glyph);
  return g;
}
