/*
 * Draws text as a field of pixel distances to thick strokes. The constructor takes each distinct
 * character's lines from a built-in table and measures them into a small tile once; rendering then
 * only places those tiles side by side and keeps the smaller distance wherever they meet. The
 * table works in letter units, the tiles and fields in whole pixels. Layout and tile building must
 * round the stroke width and the margin in the same way, or letters would shift against the
 * measured text width.
 */
#include "assets/StrokeFont.h"

#include <algorithm>
#include <cmath>

#include "assets/PictureCanvas.h"
#include "platform/math/Mathf.h"

namespace {

using Line = std::vector<Vector2>;

// Points of an arc around `c` from angle a0 to a1 (degrees, either direction).
void ArcTo(Line& line, Vector2 c, float r, float a0, float a1) {
  // One step per 12 degrees and at least 4, so a half circle gets 15 steps and 16 points. Both
  // ends are included. Points are appended, so an arc joins whatever the line already holds by a
  // straight segment.
  const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 12));
  for (int i = 0; i <= steps; ++i) {
    float a = (a0 + (a1 - a0) * i / steps) * Mathf::Deg2Rad;
    line.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

// Points of a quadratic curve from a through control k to b.
void CurveTo(Line& line, Vector2 a, Vector2 k, Vector2 b) {
  // The eleven points include both a and b exactly, so the curve meets strokes that start or end
  // there.
  for (int i = 0; i <= 10; ++i) {
    float t = i / 10.0f, u = 1 - t;
    line.push_back(a * (u * u) + k * (2 * u * t) + b * (t * t));
  }
}

// The points at 0 and 360 degrees fall on the same place, which closes the ring without an extra
// point.
Line Circle(Vector2 c, float r) {
  Line l;
  ArcTo(l, c, r, 0, 360);
  return l;
}

// The strokes of one character on its 6-unit grid (x from 0 to its width, y up).
std::pair<float, std::vector<Line>> Shape(char c) {
  switch (c) {
    case '0': {
      Line l;
      ArcTo(l, {1.8f, 4.2f}, 1.8f, 0, 180);
      // The upper arc ends at (0, 4.2) and this one starts at (0, 1.8), so joining them draws the
      // straight left side. Returning to the first point draws the right side.
      ArcTo(l, {1.8f, 1.8f}, 1.8f, 180, 360);
      l.push_back(l.front());
      return {3.6f, {l}};
    }
    case 'O': {
      Line l;
      ArcTo(l, {2, 4}, 2, 0, 180);
      ArcTo(l, {2, 2}, 2, 180, 360);
      l.push_back(l.front());
      return {4, {l}};
    }
    case '1':
      return {3, {{{0.2f, 4.6f}, {1.6f, 6}, {1.6f, 0}}, {{0.2f, 0}, {3, 0}}}};
    case '2': {
      Line l;
      // An end angle below the start angle runs the arc clockwise, here over the top and down the
      // right side. The next point then makes the diagonal.
      ArcTo(l, {1.8f, 4.2f}, 1.8f, 160, -25);
      l.push_back({0, 0});
      l.push_back({3.6f, 0});
      return {3.6f, {l}};
    }
    case '3': {
      Line top, bottom;
      ArcTo(top, {1.8f, 4.6f}, 1.4f, 150, -90);
      ArcTo(bottom, {1.8f, 1.65f}, 1.65f, 90, -150);
      return {3.6f, {top, bottom}};
    }
    case '4':
      return {3.8f, {{{2.8f, 0}, {2.8f, 6}, {0, 1.6f}, {3.8f, 1.6f}}}};
    case '5': {
      Line l{{3.4f, 6}, {0.4f, 6}, {0.2f, 3.5f}};
      ArcTo(l, {1.8f, 2}, 2, 130, -140);
      return {3.6f, {l}};
    }
    case '6': {
      Line l;
      CurveTo(l, {3.2f, 6}, {0, 6}, {0, 1.8f});
      return {3.6f, {l, Circle({1.8f, 1.8f}, 1.8f)}};
    }
    case '7':
      return {3.6f, {{{0, 6}, {3.6f, 6}, {1.2f, 0}}}};
    case '8':
      return {3.6f, {Circle({1.8f, 4.55f}, 1.45f), Circle({1.8f, 1.7f}, 1.7f)}};
    case '9': {
      Line l;
      CurveTo(l, {0.4f, 0}, {3.6f, 0}, {3.6f, 4.2f});
      return {3.6f, {l, Circle({1.8f, 4.2f}, 1.8f)}};
    }
    case 'A':
      return {3.8f, {{{0, 0}, {1.9f, 6}, {3.8f, 0}}, {{0.65f, 2}, {3.15f, 2}}}};
    case 'B': {
      Line l{{0, 0}, {0, 6}, {1.8f, 6}};
      ArcTo(l, {1.8f, 4.6f}, 1.4f, 90, -90);
      l.push_back({0, 3.2f});
      // The lower bowl is a separate line and reaches x = 3.6, while the upper one stops at 3.2.
      Line bowl{{1.8f, 3.2f}, {2, 3.2f}};
      ArcTo(bowl, {2, 1.6f}, 1.6f, 90, -90);
      bowl.push_back({0, 0});
      return {3.6f, {l, bowl}};
    }
    case 'C': {
      Line l;
      ArcTo(l, {2, 4}, 2, 35, 180);
      ArcTo(l, {2, 2}, 2, 180, 325);
      return {3.6f, {l}};
    }
    case 'D': {
      // The last arc ends at (1.4, 0), where this line begins, so the outline closes by itself.
      Line l{{1.4f, 0}, {0, 0}, {0, 6}, {1.4f, 6}};
      ArcTo(l, {1.4f, 4}, 2, 90, 0);
      ArcTo(l, {1.4f, 2}, 2, 0, -90);
      return {3.4f, {l}};
    }
    case 'F':
      return {3.4f, {{{3.4f, 6}, {0, 6}, {0, 0}}, {{0, 3}, {2.8f, 3}}}};
    case 'G': {
      Line l;
      ArcTo(l, {2, 4}, 2, 35, 180);
      ArcTo(l, {2, 2}, 2, 180, 360);
      l.push_back({4, 3});
      l.push_back({2.4f, 3});
      return {4, {l}};
    }
    case 'H':
      return {3.6f, {{{0, 0}, {0, 6}}, {{3.6f, 0}, {3.6f, 6}}, {{0, 3}, {3.6f, 3}}}};
    case 'J': {
      Line l{{3, 6}, {3, 1.5f}};
      ArcTo(l, {1.5f, 1.5f}, 1.5f, 0, -180);
      return {3, {l}};
    }
    case 'N':
      return {3.8f, {{{0, 0}, {0, 6}, {3.8f, 0}, {3.8f, 6}}}};
    case 'Q': {
      Line l;
      ArcTo(l, {2, 4}, 2, 0, 180);
      ArcTo(l, {2, 2}, 2, 180, 360);
      l.push_back(l.front());
      return {4, {l, {{2.5f, 1.5f}, {4, 0}}}};
    }
    case 'R': {
      Line l{{0, 0}, {0, 6}, {1.9f, 6}};
      ArcTo(l, {1.9f, 4.35f}, 1.65f, 90, -90);
      l.push_back({0, 2.7f});
      return {3.6f, {l, {{1.7f, 2.7f}, {3.6f, 0}}}};
    }
    case 'S': {
      Line l;
      ArcTo(l, {1.5f, 4.5f}, 1.5f, 15, 270);
      // Both arcs meet at (1.5, 3). The first turns anticlockwise and this one clockwise, which
      // makes the bend change sides in the middle.
      ArcTo(l, {1.5f, 1.5f}, 1.5f, 90, -165);
      return {3, {l}};
    }
    case 'W':
      return {5, {{{0, 6}, {1.2f, 0}, {2.5f, 4.2f}, {3.8f, 0}, {5, 6}}}};
    case 'X':
      return {3.6f, {{{0, 0}, {3.6f, 6}}, {{0, 6}, {3.6f, 0}}}};
    case 'Y':
      return {3.8f, {{{0, 6}, {1.9f, 3}, {3.8f, 6}}, {{1.9f, 3}, {1.9f, 0}}}};
    case 'Z':
      return {3.6f, {{{0, 6}, {3.6f, 6}, {0, 0}, {3.6f, 0}}}};
    case 'E':
      return {3.4f, {{{3.4f, 6}, {0, 6}, {0, 0}, {3.4f, 0}}, {{0, 3}, {2.8f, 3}}}};
    case 'I':
      // The width counts only the distance between stroke centres, so a single upright has 0;
      // Advance adds the thickness.
      return {0, {{{0, 0}, {0, 6}}}};
    case 'K':
      return {3.6f, {{{0, 0}, {0, 6}}, {{3.6f, 6}, {0, 2.2f}}, {{1.3f, 3.4f}, {3.6f, 0}}}};
    case 'L':
      return {3.2f, {{{0, 6}, {0, 0}, {3.2f, 0}}}};
    case 'M':
      return {4.4f, {{{0, 0}, {0, 6}, {2.2f, 2.2f}, {4.4f, 6}, {4.4f, 0}}}};
    case 'P': {
      Line l{{0, 0}, {0, 6}, {1.9f, 6}};
      ArcTo(l, {1.9f, 4.35f}, 1.65f, 90, -90);
      l.push_back({0, 2.7f});
      return {3.6f, {l}};
    }
    case 'T':
      return {4, {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}};
    case 'U': {
      Line l{{0, 6}};
      ArcTo(l, {1.9f, 1.9f}, 1.9f, 180, 360);
      l.push_back({3.8f, 6});
      return {3.8f, {l}};
    }
    case 'V':
      return {4.2f, {{{0, 6}, {2.1f, 0}, {4.2f, 6}}}};
    case '!':
      // The dot is a stroke whose two points coincide.
      return {0, {{{0, 6}, {0, 2.2f}}, {{0, 0}, {0, 0}}}};
    default:  // the space
      return {0.4f, {}};
  }
}

}  // namespace

StrokeFont::StrokeFont(float pixelsPerUnit, float strokeUnits, float reach,
                       const std::string& characters)
    : ppu_(pixelsPerUnit), stroke_(strokeUnits), reach_(reach) {
  // The space comes first: it stands in for every character the font does not know.
  for (char c : " " + characters) {
    // Repeated characters are prepared once, so "LEVEL" adds three glyphs.
    if (std::any_of(glyphs_.begin(), glyphs_.end(), [c](const Glyph& g) { return g.c == c; }))
      continue;
    Glyph g;
    g.c = c;
    auto [width, strokes] = Shape(c);
    g.width = width;
    g.strokes = strokes;
    // The tile spans the strokes plus `reach`; its origin is the glyph's grid origin.
    const float margin = static_cast<float>(Margin());
    DistanceField& t = g.tile;
    t.far = reach_;
    // With 10 pixels per unit, a half width of 0.5 and a reach of 4, the margin is 5 + 4 = 9
    // pixels, so a T of width 4 gets a tile 40 + 18 = 58 pixels wide.
    t.width = static_cast<int>(std::ceil(width * ppu_ + 2 * margin));
    t.height = static_cast<int>(std::ceil(6 * ppu_ + 2 * margin));
    // Starting from `reach_` caps the field: pixels that no stroke comes near keep this value,
    // which matches `far`.
    t.d.assign(static_cast<size_t>(t.width) * t.height, reach_);
    // Each stroke segment only reaches the pixels within `reach` of it, so it updates just the
    // box around itself.
    const float grow = stroke_ + reach_ / ppu_;
    for (const Line& l : g.strokes)
      for (size_t i = 0; i < l.size(); ++i) {
        // The last point is paired with itself, so a line of one point still leaves a mark. For
        // longer lines this repeats an end already covered and changes nothing.
        Vector2 a = l[i], b = i + 1 < l.size() ? l[i + 1] : l[i];
        int x0 = std::max(0, static_cast<int>((std::min(a.x, b.x) - grow) * ppu_ + margin));
        // The upper bounds are exclusive, hence the + 1 after the cut to a whole pixel. Clamping
        // to the tile keeps the writes inside `d`.
        int x1 =
            std::min(t.width, static_cast<int>((std::max(a.x, b.x) + grow) * ppu_ + margin) + 1);
        int y0 = std::max(0, static_cast<int>((std::min(a.y, b.y) - grow) * ppu_ + margin));
        int y1 =
            std::min(t.height, static_cast<int>((std::max(a.y, b.y) + grow) * ppu_ + margin) + 1);
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) {
            // Distances are measured from pixel centres. With a margin of 9 at 10 pixels per unit,
            // pixel 9 lies at 0.05 units.
            Vector2 p((x + 0.5f - margin) / ppu_, (y + 0.5f - margin) / ppu_);
            float& d = t.d[static_cast<size_t>(y) * t.width + x];
            // Taking the minimum merges the strokes into one shape, whatever their order. The
            // distance is found in units and scaled to pixels here.
            d = std::min(d, Sdf::Capsule(p, a, b, stroke_) * ppu_);
          }
      }
    glyphs_.push_back(std::move(g));
  }
}

// The reference points into `glyphs_`, which is filled only during construction. The list has at
// least the space in it, so the fallback exists even for an empty character set.
const StrokeFont::Glyph& StrokeFont::GlyphFor(char c) const {
  for (const Glyph& g : glyphs_)
    if (g.c == c) return g;
  return glyphs_.front();  // the space
}

// The half stroke and the reach are rounded separately because Render adds the same rounded half
// stroke back; rounding their sum would break that match.
int StrokeFont::Margin() const {
  return static_cast<int>(std::lround(stroke_ * ppu_)) + static_cast<int>(std::ceil(reach_));
}

// Adds a half stroke on each side and a gap of 1.1 units. At 10 pixels per unit and a half width
// of 0.5, a T advances (4 + 1 + 1.1) * 10 = 61 pixels.
int StrokeFont::Advance(const Glyph& g) const {
  return static_cast<int>(std::lround((g.width + 2 * stroke_ + 1.1f) * ppu_));
}

int StrokeFont::TextWidth(const std::string& text) const {
  if (text.empty()) return 0;
  int w = 0;
  // Summing advances that are already rounded gives exactly the pen movement in Render. With the
  // sizes above, "TT" is 122 - 11 = 111 pixels.
  for (char c : text) w += Advance(GlyphFor(c));
  // The last glyph needs no gap after it.
  return w - static_cast<int>(std::lround(1.1f * ppu_));
}

int StrokeFont::TextHeight() const {
  return static_cast<int>(std::ceil((6 + 2 * stroke_) * ppu_));
}

DistanceField StrokeFont::Render(const std::string& text, int width, int height) const {
  DistanceField f;
  f.width = width;
  f.height = height;
  f.far = reach_;
  f.d.assign(static_cast<size_t>(width) * height, reach_);
  const int margin = Margin();
  // Text wider than the field makes this negative, and the overhang is then clipped on both sides.
  // Empty text leaves the whole field at `far`.
  int penX = (width - TextWidth(text)) / 2;
  const int baseY = (height - TextHeight()) / 2;
  for (char c : text) {
    const Glyph& g = GlyphFor(c);
    // The tile's grid origin sits Margin() pixels inside it; the pen is at the stroke's edge.
    const int ox = penX + static_cast<int>(std::lround(stroke_ * ppu_)) - margin;
    const int oy = baseY + static_cast<int>(std::lround(stroke_ * ppu_)) - margin;
    for (int y = 0; y < g.tile.height; ++y)
      for (int x = 0; x < g.tile.width; ++x) {
        int fx = ox + x, fy = oy + y;
        if (fx < 0 || fy < 0 || fx >= width || fy >= height) continue;
        float& d = f.d[static_cast<size_t>(fy) * width + fx];
        // Neighbouring tiles overlap by their margins, so the nearer stroke must win; plain
        // assignment would let one letter's empty margin erase the edge of the letter before it.
        d = std::min(d, g.tile.At(x, y));
      }
    penX += Advance(g);
  }
  return f;
}
