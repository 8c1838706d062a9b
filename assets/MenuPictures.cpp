// The menus' pictures: the underwater backdrop, the title, round icon buttons (play, settings,
// rate, more games, privacy policy, social page, back, next, video), the lock of the level
// tiles, the cards of the two modes and of the three whales,
// the selection frame, and the banners of the three promoted titles. Drawn with signed
// distances like the interface's pictures (HudPictures.cpp), with the same dark outlines.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/BodyShape.h"
#include "assets/Models.h"
#include "assets/PaintKit.h"
#include "assets/Pictures.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace PaintKit;

const Color kWhite{1, 1, 1, 1};

// A polygon filled in `color`, touching only the pixels near it.
void Poly(PictureCanvas& c, const std::vector<Vector2>& pts, Color color, float grow = 0) {
  // The bounds reach 3 pixels past the grown polygon; with tighter ones the canvas would cut off
  // its edge. Shapes here are negative inside, so subtracting `grow` widens them.
  auto [lo, hi] = Around(pts, grow + 3);
  c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, pts) - grow; }, color, lo, hi);
}

// A stroke from a to b, `r` pixels thick either side.
void Stroke(PictureCanvas& c, Vector2 a, Vector2 b, float r, Color color) {
  c.FillColor([=](Vector2 p) { return Sdf::Capsule(p, a, b, r); }, color);
}

// Lettering of `text`, centred on `centre`, `height` pixels tall (less when it would be wider
// than `maxWidth`), outlined and shaded.
void Caption(PictureCanvas& c, const std::string& text, Vector2 centre, float height,
             float maxWidth, Color low, Color high) {
  // `height` sets the size first and the width can only lower it. A caption 140 tall starts at
  // about 20.6; if the probe measured 400 at size 10 and 600 were allowed, 10 * 600 / 400 = 15
  // would win.
  float ppu = height / 6.8f;
  // Widths grow with the size; one measure at a known size tells the size that fits.
  const float probe = static_cast<float>(StrokeFont(10, 0.9f, 1, text).TextWidth(text)) * 1.08f;
  // Text that measures zero keeps the size from `height`, which also avoids dividing by zero.
  if (probe > 0) ppu = std::min(ppu, 10 * maxWidth / probe);
  const float outline = ppu * 0.55f;
  StrokeFont font(ppu, 0.9f, outline + 2, text);
  const int w = c.width(), h = c.height();
  // The field is laid out centred on the canvas, then read shifted onto `centre`.
  DistanceField centred = font.Render(text, w, h);
  // The loop reads from `centred` while it writes to `f`. Shifting within one field would read
  // distances that had already been overwritten.
  DistanceField f = centred;
  // Whole pixels, so distances are copied and not interpolated. A banner title centred at x =
  // 403.2 on a 640-pixel canvas moves by lround(83.2) = 83.
  const int dx = static_cast<int>(std::lround(centre.x - w / 2.0f));
  const int dy = static_cast<int>(std::lround(centre.y - h / 2.0f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.d[static_cast<size_t>(y) * w + x] = centred.At(x - dx, y - dy);
  Letter(c, f, outline, low, high, kOutline, {ppu * 0.25f, -ppu * 0.35f});
}

// ---- icons on round buttons (128 px)

struct Face {
  // `low` is the colour at the bottom and `high` the one at the top, as in LevelTile's gradient.
  Color low, high;
};
const Face kBlue{{0.05f, 0.3f, 0.65f, 1}, {0.25f, 0.65f, 0.98f, 1}};
const Face kGreen{{0.12f, 0.5f, 0.08f, 1}, {0.45f, 0.88f, 0.25f, 1}};
const Face kOrange{{0.85f, 0.4f, 0.02f, 1}, {1.0f, 0.72f, 0.2f, 1}};
const Face kRed{{0.7f, 0.08f, 0.08f, 1}, {1.0f, 0.38f, 0.3f, 1}};
const Face kPurple{{0.35f, 0.12f, 0.6f, 1}, {0.65f, 0.4f, 0.95f, 1}};

// `symbol` gets just the canvas, so symbols that need more arguments come wrapped in a lambda.
// Their coordinates are fixed to the 128-pixel grid and do not follow `size`, which is why the
// play button, at 256 pixels, is built separately in MakeMenuPicture.
template <class Symbol>
std::unique_ptr<Texture2D> Round(const std::string& name, Face face, Symbol&& symbol,
                                 int size = 128) {
  PictureCanvas c(size, size, kWhite);
  RoundButton(c, static_cast<float>(size), face.low, face.high, 1, [&] { symbol(c); });
  return c.ToTexture(name);
}

// The symbols are drawn on a 128-pixel grid; the play button scales them.
void PlaySymbol(PictureCanvas& c, float s = 1) {
  // With s = 2 the corners become (100, 72), (100, 184) and (192, 128). The mean of the three x
  // values is 65.3 on the 128 grid, so the triangle looks centred although its box lies to the
  // right.
  std::vector<Vector2> tri = {{50 * s, 36 * s}, {50 * s, 92 * s}, {96 * s, 64 * s}};
  Poly(c, tri, Rgba(0.02f, 0.2f, 0.05f, 0.5f), 4 * s);
  Poly(c, tri, kWhite, 1);
}

void GearSymbol(PictureCanvas& c) {
  const Vector2 m(64, 64);
  // Multiplying the cosine by 3 before clamping gives the teeth flat tops and steep sides. At
  // angle 0 `tooth` is 1 and the rim lies at 42; at 22.5 degrees it is 0 and the rim falls to 33.
  // The max with 13 - r cuts the round hole out of the middle.
  auto gear = [&](Vector2 p) {
    Vector2 d = p - m;
    float a = std::atan2(d.y, d.x), r = d.magnitude();
    // Eight teeth: the rim's radius rises on each tooth.
    float tooth = std::clamp(std::cos(a * 8) * 3.0f, -1.0f, 1.0f) * 0.5f + 0.5f;
    return std::max(r - (33 + 9 * tooth), 13 - r);
  };
  // Taking 3 off grows the shape both ways: the rim moves out and the hole shrinks from 13 to 10.
  // Painted before the white gear, it leaves a dark edge on both sides.
  c.FillColor([&](Vector2 p) { return gear(p) - 3; }, Rgba(0.02f, 0.1f, 0.25f, 0.5f));
  c.FillColor(gear, kWhite);
}

void StarSymbol(PictureCanvas& c, Vector2 centre, float r, Color fill) {
  std::vector<Vector2> star = StarPoints(centre, r);
  // The outline is a share of the radius, so stars of different sizes keep the same look: 4.3
  // pixels at r = 36, about 2.2 at r = 18. It goes first because the fill covers its middle.
  Poly(c, star, kOutline, r * 0.12f);
  Poly(c, star, fill);
}

void GridSymbol(PictureCanvas& c) {
  // Squares with half size 14 around 46 and 82 cover 32 to 60 and 68 to 96, which leaves a gap of
  // 8 centred on 64.
  for (float x : {46.0f, 82.0f})
    for (float y : {46.0f, 82.0f})
      c.FillColor([=](Vector2 p) { return Sdf::RoundedBox(p, {x, y}, {14, 14}, 5); }, kWhite);
}

void ShieldSymbol(PictureCanvas& c) {
  // The corners run around the outline in order and mirror each other about x = 64. The canvas's y
  // grows upwards, so (64, 24) is the point at the bottom.
  std::vector<Vector2> shield = {{64, 104}, {96, 92}, {92, 56}, {64, 24}, {36, 56}, {32, 92}};
  Poly(c, shield, Rgba(0.02f, 0.1f, 0.25f, 0.5f), 4);
  Poly(c, shield, kWhite);
  // A tick inside.
  Stroke(c, {48, 66}, {60, 52}, 6, Rgba(0.12f, 0.5f, 0.08f));
  // Starts where the first stroke ends, so the round ends overlap and the bend of the tick has no
  // gap.
  Stroke(c, {60, 52}, {82, 80}, 6, Rgba(0.12f, 0.5f, 0.08f));
}

void HeartBubbleSymbol(PictureCanvas& c) {
  // A speech bubble with a heart: the social page.
  auto bubble = [](Vector2 p) {
    // Static, because the shape is evaluated pixel by pixel and the corners need building just
    // once. The bubble's box ends at y = 42, so the tail's tip at y = 26 sticks out 16 pixels
    // below it.
    static const std::vector<Vector2> tail = {{44, 44}, {36, 26}, {60, 42}};
    return std::min(Sdf::RoundedBox(p, {64, 68}, {36, 26}, 14), Sdf::Polygon(p, tail));
  };
  c.FillColor(bubble, kWhite);
  const Vector2 left(55, 74), right(73, 74);
  // The lower part of the heart. Its side from (45.3, 67.4) to (64, 48) passes about 11.6 from the
  // left lobe's centre, just over the radius of 11, so circle and point join almost without a
  // step. Moving a lobe means moving these corners too.
  const std::vector<Vector2> point = {{45.3f, 67.4f}, {64, 48}, {82.7f, 67.4f}, {64, 74}};
  c.FillColor(
      [&](Vector2 p) {
        return std::min(
            {Sdf::Circle(p, left, 11), Sdf::Circle(p, right, 11), Sdf::Polygon(p, point)});
      },
      Rgba(0.85f, 0.1f, 0.2f));
}

// The corners are given for an arrow to the left. For the right one each x is mirrored about the
// middle of the 128 grid, which takes the tip from 30 to 98.
void ArrowSymbol(PictureCanvas& c, bool right) {
  std::vector<Vector2> arrow = {{30, 64}, {62, 96}, {62, 76}, {98, 76},
                                {98, 52}, {62, 52}, {62, 32}};
  if (right)
    for (Vector2& p : arrow) p.x = 128 - p.x;
  Poly(c, arrow, Rgba(0.02f, 0.1f, 0.25f, 0.5f), 4);
  Poly(c, arrow, kWhite, 1);
}

void VideoSymbol(PictureCanvas& c) {
  c.FillColor([](Vector2 p) { return Sdf::RoundedBox(p, {64, 64}, {36, 26}, 8); }, kWhite);
  // The corners' mean x is (56 + 56 + 80) / 3 = 64, which puts the triangle's weight in the middle
  // of the screen shape.
  Poly(c, {{56, 50}, {56, 78}, {80, 64}}, Rgba(0.7f, 0.08f, 0.08f));
}

// ---- level tiles

void LockPicture(PictureCanvas& c) {
  // A ring with radii 17 to 31 around (64, 80), of which the max keeps the part above y = 72. The
  // legs stand at x = 40 and 88, the ring's middle radius of 24 either side of 64, and carry it
  // down into the body.
  auto shackle = [](Vector2 p) {
    float ring = std::fabs(Sdf::Circle(p, {64, 80}, 24)) - 7;
    return std::max(ring, 72 - p.y);
  };
  auto legs = [](Vector2 p) {
    return std::min(Sdf::RoundedBox(p, {40, 70}, {7, 10}, 3),
                    Sdf::RoundedBox(p, {88, 70}, {7, 10}, 3));
  };
  auto body = [](Vector2 p) { return Sdf::RoundedBox(p, {64, 44}, {38, 30}, 8); };
  auto all = [&](Vector2 p) { return std::min({shackle(p), legs(p), body(p)}); };
  // The outline is made from the union of the parts, grown by 5 pixels. Outlining them one by one
  // would draw dark lines across the joints.
  c.FillColor([&](Vector2 p) { return all(p) - 5; }, kOutline);
  c.Fill([&](Vector2 p) { return std::min(shackle(p), legs(p)); },
         Vertical(Rgba(0.55f, 0.6f, 0.68f), Rgba(0.9f, 0.93f, 0.97f), 60, 110));
  // Painted after the shackle and legs, so the body, which reaches up to y = 74, hides the lower
  // ends of the legs.
  c.Fill(body, Vertical(Rgba(0.85f, 0.55f, 0.05f), Rgba(1.0f, 0.85f, 0.3f), 14, 74));
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {64, 50}, 7); }, kOutline);
  Stroke(c, {64, 48}, {64, 30}, 4, kOutline);
}

void LevelTile(PictureCanvas& c) {
  const float s = static_cast<float>(c.width());
  // The one distance serves all layers: adding n to it moves the edge n pixels inwards. So the
  // tile has 5 pixels of dark edge, then 5 of light rim, then the blue face.
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {s / 2, s / 2}, {s / 2 - 4, s / 2 - 4}, 26);
  };
  c.FillColor(box, kOutline);
  c.FillColor([&](Vector2 p) { return box(p) + 5; }, Rgba(0.6f, 0.9f, 1.0f));
  c.Fill([&](Vector2 p) { return box(p) + 10; }, Vertical(kBlue.low, kBlue.high, 0, s));
  Gloss(
      c, [&](Vector2 p) { return box(p) + 14; }, s * 0.55f, s * 0.95f, 0.3f);
}

// A rounded frame glowing gold with an open middle: the mark on the selected whale.
void SelectedFrame(PictureCanvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {w / 2, h / 2}, {w / 2 - 12, h / 2 - 12}, 26);
  };
  // The absolute distance turns the box into a band 12 pixels either side of its edge. The box is
  // inset by 12, so the glow ends right at the canvas edge; a wider glow needs a larger inset. Its
  // alpha falls from 0.35 on the edge to 0.175 at 6 pixels and 0 at 12.
  c.Fill([&](Vector2 p) { return std::fabs(box(p)) - 12; },
         [&](Vector2 p) {
           return Rgba(1, 0.85f, 0.3f, 0.35f * Mathf::Clamp01(1 - std::fabs(box(p)) / 12));
         });
  // The solid line, 8 pixels wide, goes over the glow's strongest part.
  c.FillColor([&](Vector2 p) { return std::fabs(box(p)) - 4; }, Rgba(1.0f, 0.84f, 0.25f));
}

// ---- the underwater backdrop

void Backdrop(PictureCanvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // A constant negative distance counts as inside everywhere, so this fills the whole canvas.
  c.Fill([](Vector2) { return -1.0f; },
         [=](Vector2 p) {
           float t = p.y / h;
           Color deep = Rgba(0.01f, 0.1f, 0.22f), mid = Rgba(0.03f, 0.32f, 0.5f),
                 top = Rgba(0.25f, 0.7f, 0.82f);
           // Two gradients that meet at `mid`, so there is no visible step at t = 0.6. At t = 0.8
           // the second one is halfway: (0.8 - 0.6) / 0.4 = 0.5.
           return t < 0.6f ? MixColor(deep, mid, t / 0.6f) : MixColor(mid, top, (t - 0.6f) / 0.4f);
         });
  // Light shafts from the surface, widening downwards.
  for (int i = 0; i < 6; ++i) {
    // `width` is half the shaft's width at the surface; i % 3 cycles through three sizes so that
    // neighbours differ.
    const float x0 = w * (0.08f + 0.17f * i), lean = w * 0.12f,
                width = w * (0.025f + 0.012f * (i % 3));
    c.Fill(
        [=](Vector2 p) {
          // The shaft leans right and gets three times as wide on its way down. On a 512-pixel
          // canvas the first one has its centre at 41 and a half width of 12.8 at the top, and
          // 102.4 and 38.4 at the bottom.
          float t = 1 - p.y / h;  // 0 at the top
          float centre = x0 + lean * t;
          return std::fabs(p.x - centre) - width * (1 + 2 * t);
        },
        [=](Vector2 p) {
          // The light fades with depth: alpha is 0.096 at the surface and 0 in the lowest fifth,
          // so the shafts end before they reach the sea bed.
          return Rgba(0.75f, 0.95f, 1.0f, 0.12f * Mathf::Clamp01(p.y / h - 0.2f));
        });
  }
  // Rocks and sand along the bottom.
  c.Fill(
      [=](Vector2 p) {
        // Two waves of different length keep the ground from looking regular. It stays between
        // 0.05 and 0.15 of the height.
        float ground =
            h * 0.1f + h * 0.03f * std::sin(p.x / w * 9.0f) + h * 0.02f * std::sin(p.x / w * 23.0f);
        return p.y - ground;
      },
      Vertical(Rgba(0.02f, 0.08f, 0.12f), Rgba(0.08f, 0.22f, 0.26f), 0, h * 0.14f));
  for (int i = 0; i < 5; ++i) {
    Vector2 centre(w * (0.1f + 0.21f * i), h * 0.08f);
    // The two remainders repeat at different rates, so neighbouring rocks differ in width and
    // height. The smallest vertical radius, 0.09 h, exceeds the centre's height of 0.08 h, so no
    // rock floats above the bottom edge.
    Vector2 r(w * (0.05f + 0.015f * (i % 2)), h * (0.09f + 0.03f * ((i + 1) % 3)));
    c.Fill([=](Vector2 p) { return Ellipse(p, centre, r); },
           Vertical(Rgba(0.02f, 0.07f, 0.12f), Rgba(0.07f, 0.2f, 0.27f), 0, centre.y + r.y));
  }
  // Bubbles rising.
  for (int i = 0; i < 24; ++i) {
    // Keeping the fraction of a growing sum scatters the bubbles without random numbers, so the
    // picture comes out the same on each run. For i = 1 the position is (0.755 w, 0.587 h).
    float x = w * std::fmod(0.137f + i * 0.618f, 1.0f), y = h * std::fmod(0.21f + i * 0.377f, 1.0f);
    float r = 2.0f + (i % 4);
    c.FillColor(
        [=](Vector2 p) {
          return std::fabs(Sdf::Circle(p, {x, y}, r)) - 0.9f;
        },
        Rgba(0.85f, 1, 1, 0.45f));
  }
}

// ---- whales seen from the side, in their skins

// The side view of whale `skin` wearing its texture: the model's body profile, a long pectoral
// fin, a wide fluke and the skin's eye, facing right, inside `box` (lower-left, size).
void WhaleSide(PictureCanvas& c, const Texture2D& skin, Vector2 origin, Vector2 size) {
  const BodyShape body = WhaleBody(8, 1);
  // Snout at the right: x grows with z; the fluke reaches z = -4.6 in this drawing.
  const float zMin = -5.0f, zMax = body.front() + 0.2f;
  // Pixels per model unit. The smaller of the two fits wins, so the whale keeps its proportions
  // inside the box: a height of 153.6 allows at most 153.6 / 3.6 = 42.7.
  const float k = std::min(size.x / (zMax - zMin), size.y / 3.6f);
  const Vector2 mid(origin.x + size.x / 2, origin.y + size.y / 2);
  const float zMid = (zMax + zMin) / 2;
  auto toPx = [&](float z, float y) { return Vector2(mid.x + (z - zMid) * k, mid.y + y * k); };
  // The exact inverse of toPx; the two must change together. toPx places the fins on the canvas,
  // while toModel takes a pixel back to the body's profile and its skin.
  auto toModel = [&](Vector2 p) { return Vector2((p.x - mid.x) / k + zMid, (p.y - mid.y) / k); };
  auto sample = [&](float u, float v) {
    // A coordinate of exactly 1 would land one past the last texel: on a skin 256 wide, u = 1
    // gives 256, which the clamp brings back to 255.
    int x = std::clamp(static_cast<int>(u * skin.width()), 0, skin.width() - 1);
    int y = std::clamp(static_cast<int>(v * skin.height()), 0, skin.height() - 1);
    return skin.GetPixel(x, y);
  };
  // Body: the profile's half height around its centre line, in model units.
  auto bodyShape = [&](Vector2 p) {
    Vector2 m = toModel(p);
    // `t` runs from 0 at the snout to 1 at the tail, the parameter the body's profile is read
    // with.
    float t = (body.front() - m.x) / body.length();
    // Far beyond the ends a large positive value means outside and saves the profile lookup. The 5
    // percent of slack leaves room for the outline around snout and tail.
    if (t < -0.05f || t > 1.05f) return 1e3f;
    BodyProfileKey key = body.At(std::clamp(t, 0.0f, 1.0f));
    float inside = std::fabs(m.y - key.centreY) - key.halfHeight;
    float ends = std::max(-t, t - 1) * body.length();
    // Back from model units to pixels. Without the factor the 3-pixel outline would not match the
    // one around the fluke and the flipper, whose distances are in pixels already.
    return std::max(inside, ends) * k;
  };
  const BodyProfileKey tail = body.At(1);
  const Vector2 stock = toPx(body.ZAt(1), tail.centreY);
  // Fluke: two broad lobes swept back from the tail stock, with a notch between them.
  auto fluke = [&](Vector2 p) {
    std::vector<Vector2> upper = {
        stock + Vector2(0.3f * k, 0.1f * k), stock + Vector2(-1.2f * k, 1.5f * k),
        stock + Vector2(-1.9f * k, 1.6f * k), stock + Vector2(-1.1f * k, 0.2f * k),
        stock + Vector2(-1.5f * k, 0)};
    std::vector<Vector2> lower = upper;
    // Mirrors the lobe about the height of the tail stock: with stock.y = 96 a corner at 160 goes
    // to 32. The last corner lies on that line and stays put, so the lobes meet there.
    for (Vector2& q : lower) q.y = 2 * stock.y - q.y;
    return std::min(Sdf::Polygon(p, upper), Sdf::Polygon(p, lower)) - 0.08f * k;
  };
  // The long pectoral fin from the lower flank behind the head, swept back and down.
  const Vector2 root = toPx(body.ZAt(0.3f), body.At(0.3f).centreY - 0.45f);
  // The corners are offsets in model units times k, so the fin scales with the whale; the final
  // 0.12 k thickens the blade and rounds its corners.
  auto flipper = [&](Vector2 p) {
    std::vector<Vector2> blade = {
        root + Vector2(0.5f * k, 0.15f * k), root + Vector2(-1.0f * k, -1.5f * k),
        root + Vector2(-1.45f * k, -1.75f * k), root + Vector2(-0.6f * k, -0.3f * k),
        root + Vector2(-0.3f * k, 0.1f * k)};
    return Sdf::Polygon(p, blade) - 0.12f * k;
  };
  auto whole = [&](Vector2 p) { return std::min({bodyShape(p), fluke(p), flipper(p)}); };
  // One outline around the union comes first. The parts then go over it from back to front: the
  // fluke, the body that hides its joint, and the near fin on top.
  c.FillColor([&](Vector2 p) { return whole(p) - 3; }, kOutline);
  // One texel from the middle of the back (u = 0.5) tints the fluke, so it matches the skin
  // without a texture mapping of its own.
  const Color back = sample(0.5f, 0.6f * kBodyV);
  c.Fill(fluke, [&](Vector2 p) {
    return MixColor(back, Rgba(0, 0, 0), 0.15f + 0.1f * ((p.y > stock.y) ? 0 : 1));
  });
  c.Fill(bodyShape, [&](Vector2 p) {
    Vector2 m = toModel(p);
    float t = std::clamp((body.front() - m.x) / body.length(), 0.0f, 1.0f);
    BodyProfileKey key = body.At(t);
    // The height within the body, from -1 at the belly to 1 at the back. The clamp also keeps the
    // acos below in its domain. With d = 0, halfway up the flank, u is 0.25.
    float d = std::clamp((m.y - key.centreY) / key.halfHeight, -1.0f, 1.0f);
    // The right flank: u from the belly (0) to the back (0.5).
    float u = std::acos(-d) / (2 * Mathf::PI);
    Color col = sample(u, t * kBodyV);
    // Rounded: darker towards the outline, a little light on the back.
    float rim = 1 - std::sqrt(std::max(0.0f, 1 - d * d));
    // `rim` is 0 halfway up the body and 1 at its upper and lower edge. At d = 0.8 it is 1 - 0.6 =
    // 0.4, which mixes in about 11 percent black.
    return MixColor(col, Rgba(0, 0, 0), 0.28f * rim);
  });
  c.Fill(flipper, [&](Vector2) { return MixColor(sample(0.12f, 0.3f * kBodyV), back, 0.5f); });
  // The near fin lies over the body, where the outer outline cannot show its shape, so it gets a
  // thin line of its own, 2.4 pixels wide.
  c.FillColor([&](Vector2 p) { return std::fabs(flipper(p)) - 1.2f; },
              MixColor(back, kOutline, 0.6f));
}

// A whale's card: deep water behind the whale of that skin.
void WhaleCard(PictureCanvas& c, const Texture2D& skin) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {w / 2, h / 2}, {w / 2 - 4, h / 2 - 4}, 28);
  };
  c.FillColor(box, kOutline);
  c.Fill([&](Vector2 p) { return box(p) + 5; },
         Vertical(Rgba(0.02f, 0.2f, 0.38f), Rgba(0.2f, 0.6f, 0.8f), 0, h));
  for (int i = 0; i < 7; ++i) {
    // Wrapping at 0.92 and adding 0.04 keeps the bubbles' centres between 0.04 and 0.96 of the
    // width. For i = 3 the sum 0.98 wraps to 0.06, which gives 0.10 w.
    float x = w * std::fmod(0.11f + i * 0.29f, 0.92f) + w * 0.04f,
          y = h * std::fmod(0.3f + i * 0.41f, 0.9f);
    c.FillColor(
        [=](Vector2 p) {
          return std::fabs(Sdf::Circle(p, {x, y}, 3.5f + i % 3)) - 1;
        },
        Rgba(0.85f, 1, 1, 0.5f));
  }
  // Drawn after the bubbles, so the whale swims in front of them.
  WhaleSide(c, skin, {w * 0.05f, h * 0.1f}, {w * 0.9f, h * 0.8f});
}

// ---- the modes

void CareerCard(PictureCanvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill([](Vector2) { return -1.0f; },
         Vertical(Rgba(0.12f, 0.2f, 0.45f), Rgba(0.3f, 0.5f, 0.85f), 0, h));
  // A trophy: cup, handles, stem and base, with a star on the cup.
  const Vector2 m(w / 2, h * 0.52f);
  // An ellipse cut flat at both ends: the rim at m.y + 0.28 h and the foot at m.y - 0.17 h. The
  // stem reaches up to m.y - 0.1 h, so it overlaps the foot and no gap shows.
  auto cup = [&](Vector2 p) {
    float bowl = std::max(Ellipse(p, {m.x, m.y + h * 0.12f}, {w * 0.16f, h * 0.3f}),
                          p.y - (m.y + h * 0.28f));
    return std::max(bowl, (m.y - h * 0.05f) - p.y - h * 0.12f);
  };
  // Rings centred on the ellipse's left and right ends. Their inner halves fall within the cup and
  // vanish in the shared fill, which leaves the outer halves as handles.
  auto handles = [&](Vector2 p) {
    return std::min(
        std::fabs(Sdf::Circle(p, {m.x - w * 0.16f, m.y + h * 0.12f}, h * 0.09f)) - h * 0.025f,
        std::fabs(Sdf::Circle(p, {m.x + w * 0.16f, m.y + h * 0.12f}, h * 0.09f)) - h * 0.025f);
  };
  auto stem = [&](Vector2 p) {
    return Sdf::RoundedBox(p, {m.x, m.y - h * 0.2f}, {w * 0.025f, h * 0.1f}, 3);
  };
  auto base = [&](Vector2 p) {
    return Sdf::RoundedBox(p, {m.x, m.y - h * 0.32f}, {w * 0.12f, h * 0.05f}, 6);
  };
  auto all = [&](Vector2 p) { return std::min({cup(p), handles(p), stem(p), base(p)}); };
  c.FillColor([&](Vector2 p) { return all(p) - 5; }, kOutline);
  // A single gradient over the union, so cup, handles, stem and base look like one piece of metal.
  c.Fill(all, Vertical(Rgba(0.85f, 0.5f, 0.02f), Rgba(1.0f, 0.9f, 0.35f), m.y - h * 0.4f,
                       m.y + h * 0.3f));
  StarSymbol(c, {m.x, m.y + h * 0.13f}, h * 0.1f, Rgba(1, 1, 0.85f));
  // Three small stars over the trophy: the levels to win.
  for (int i = -1; i <= 1; ++i)
    StarSymbol(c, {m.x + i * w * 0.28f, h * 0.86f - std::abs(i) * h * 0.06f}, h * 0.07f,
               Rgba(1.0f, 0.84f, 0.25f));
}

void FreeModeCard(PictureCanvas& c, const Texture2D& skin) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill([](Vector2) { return -1.0f; },
         Vertical(Rgba(0.02f, 0.25f, 0.35f), Rgba(0.2f, 0.7f, 0.75f), 0, h));
  WhaleSide(c, skin, {w * 0.02f, h * 0.2f}, {w * 0.7f, h * 0.6f});
  // Fish ahead of the whale, to eat as it likes.
  for (int i = 0; i < 4; ++i) {
    // The fish zigzag between two columns while they climb. On the 384-pixel card the left
    // column's tails begin at 299.5 - 22 = 277.5, just past the whale's box, which ends at 276.5.
    // The fish are sized in pixels, so a smaller card would make them overlap it.
    Vector2 f(w * (0.78f + 0.08f * (i % 2)), h * (0.25f + 0.17f * i));
    auto fish = [=](Vector2 p) {
      std::vector<Vector2> tail = {f + Vector2(-10, 0), f + Vector2(-22, 9), f + Vector2(-22, -9)};
      return std::min(Ellipse(p, f, {14, 8}), Sdf::Polygon(p, tail));
    };
    c.FillColor([&](Vector2 p) { return fish(p) - 2.5f; }, kOutline);
    c.FillColor(fish, i % 2 ? Rgba(1.0f, 0.55f, 0.1f) : Rgba(1.0f, 0.85f, 0.2f));
    c.FillColor([=](Vector2 p) { return Sdf::Circle(p, f + Vector2(7, 2), 2); }, kOutline);
  }
}

// ---- the promoted titles' banners (4:1)

void BannerBase(PictureCanvas& c, Color low, Color high) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The layers step inwards from this shape: 4 pixels of dark edge, 4 of white, then the gradient.
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {w / 2, h / 2}, {w / 2 - 3, h / 2 - 3}, 22);
  };
  c.FillColor(box, kOutline);
  c.FillColor([&](Vector2 p) { return box(p) + 4; }, Rgba(1, 1, 1, 0.9f));
  c.Fill([&](Vector2 p) { return box(p) + 8; }, Vertical(low, high, 0, h));
  Gloss(
      c, [&](Vector2 p) { return box(p) + 10; }, h * 0.6f, h * 0.95f, 0.2f);
}

// The three creatures share this scheme: offsets from `m` are multiples of `s`, and they face
// right. On a banner 160 tall `s` is 67.2, so the shark's tail, at -1.15, ends about 77 pixels
// left of `m`. The outline's 4 pixels do not scale.
void Shark(PictureCanvas& c, Vector2 m, float s) {
  auto body = [=](Vector2 p) {
    std::vector<Vector2> fin = {m + Vector2(-0.1f, 0.28f) * s, m + Vector2(0.05f, 0.75f) * s,
                                m + Vector2(0.28f, 0.28f) * s};
    std::vector<Vector2> tail = {m + Vector2(-0.8f, 0) * s, m + Vector2(-1.15f, 0.55f) * s,
                                 m + Vector2(-1.02f, 0) * s, m + Vector2(-1.1f, -0.4f) * s};
    return std::min(
        {Ellipse(p, m, Vector2(0.9f, 0.3f) * s), Sdf::Polygon(p, fin), Sdf::Polygon(p, tail)});
  };
  c.FillColor([&](Vector2 p) { return body(p) - 4; }, kOutline);
  c.Fill(body, Vertical(Rgba(0.85f, 0.88f, 0.9f), Rgba(0.35f, 0.42f, 0.5f), m.y - 0.3f * s,
                        m.y + 0.1f * s));
  c.FillColor([=](Vector2 p) { return Sdf::Circle(p, m + Vector2(0.55f, 0.08f) * s, 0.05f * s); },
              kOutline);
  // Teeth along the mouth.
  for (int i = 0; i < 4; ++i) {
    // The step of 0.08 equals a tooth's width, so the teeth stand side by side without gaps,
    // points down.
    Vector2 t = m + Vector2(0.45f + 0.08f * i, -0.1f) * s;
    Poly(c, {t, t + Vector2(0.04f, -0.07f) * s, t + Vector2(0.08f, 0) * s}, kWhite);
  }
}

void Dolphin(PictureCanvas& c, Vector2 m, float s) {
  // An arched body leaping to the right, with a beak, a fin and a tail.
  auto body = [=](Vector2 p) {
    // The body is an arc of a circle with radius s whose centre lies 0.9 s below `m`. With x
    // passed first, atan2 measures the angle from straight up, positive to the right.
    Vector2 d = p - (m + Vector2(0, -0.9f) * s);
    // Half the body's thickness: 0.2 s at the top of the arch, thinning towards both ends. The
    // floor of 0.2 keeps at least 0.04 s there, where the cosine alone would go on shrinking.
    float arc = std::fabs(d.magnitude() - 1.0f * s) -
                0.2f * s * std::max(0.2f, std::cos(std::atan2(d.x, d.y) * 1.4f));
    // Ends the arc one radian either side of the top, at about (0.84, -0.36) s from `m`, which is
    // where the beak begins and, mirrored, the tail. Below, s * 0.5 turns the angle into a rough
    // length, so the outline can grow past the ends.
    float within = std::fabs(std::atan2(d.x, d.y)) - 1.0f;
    std::vector<Vector2> fin = {m + Vector2(-0.2f, 0.12f) * s, m + Vector2(-0.1f, 0.45f) * s,
                                m + Vector2(0.12f, 0.15f) * s};
    std::vector<Vector2> tail = {m + Vector2(-0.8f, -0.3f) * s, m + Vector2(-1.15f, -0.2f) * s,
                                 m + Vector2(-0.95f, -0.55f) * s, m + Vector2(-0.7f, -0.62f) * s};
    return std::min(
        {std::max(arc, within * s * 0.5f), Sdf::Polygon(p, fin), Sdf::Polygon(p, tail),
         Sdf::Capsule(p, m + Vector2(0.8f, -0.3f) * s, m + Vector2(1.02f, -0.5f) * s, 0.06f * s)});
  };
  c.FillColor([&](Vector2 p) { return body(p) - 4; }, kOutline);
  c.Fill(body, Vertical(Rgba(0.75f, 0.88f, 0.98f), Rgba(0.25f, 0.5f, 0.8f), m.y - 0.6f * s,
                        m.y + 0.2f * s));
  c.FillColor([=](Vector2 p) { return Sdf::Circle(p, m + Vector2(0.62f, -0.12f) * s, 0.05f * s); },
              kOutline);
}

void Turtle(PictureCanvas& c, Vector2 m, float s) {
  auto shell = [=](Vector2 p) { return Ellipse(p, m, Vector2(0.7f, 0.45f) * s); };
  // Head, two front flippers and a hind one. Their inner ends lie within the shell, which is
  // painted after them and hides the joints.
  auto limbs = [=](Vector2 p) {
    return std::min(
        {Ellipse(p, m + Vector2(0.85f, 0.05f) * s, Vector2(0.22f, 0.16f) * s),
         Sdf::Capsule(p, m + Vector2(0.3f, -0.3f) * s, m + Vector2(0.7f, -0.62f) * s, 0.1f * s),
         Sdf::Capsule(p, m + Vector2(0.3f, 0.3f) * s, m + Vector2(0.75f, 0.6f) * s, 0.1f * s),
         Sdf::Capsule(p, m + Vector2(-0.45f, -0.3f) * s, m + Vector2(-0.7f, -0.5f) * s,
                      0.08f * s)});
  };
  c.FillColor([&](Vector2 p) { return std::min(shell(p), limbs(p)) - 4; }, kOutline);
  c.FillColor(limbs, Rgba(0.55f, 0.78f, 0.35f));
  c.Fill(shell, Vertical(Rgba(0.2f, 0.35f, 0.1f), Rgba(0.5f, 0.65f, 0.2f), m.y - 0.45f * s,
                         m.y + 0.45f * s));
  // The shell's plates.
  for (int i = -1; i <= 1; ++i)
    c.FillColor(
        [=](Vector2 p) {
          // Unfilled outlines 4 pixels wide, so the shell's gradient shows through the plates.
          return std::fabs(Sdf::RoundedBox(p, m + Vector2(i * 0.4f, 0.02f) * s,
                                           Vector2(0.16f, 0.18f) * s, 0.06f * s)) -
                 2;
        },
        Rgba(0.15f, 0.25f, 0.05f));
  c.FillColor([=](Vector2 p) { return Sdf::Circle(p, m + Vector2(0.95f, 0.1f) * s, 0.04f * s); },
              kOutline);
}

// What sets one banner apart from another: its title, the two gradient colours, and the function
// that draws its animal at a given centre and scale.
struct BannerLook {
  const char* title;
  Color low, high;
  void (*creature)(PictureCanvas&, Vector2, float);
};
// Row i belongs to Banner0 + i, so reordering the rows changes which banner shows which title.
const BannerLook kBanners[3] = {
    {"SHARK ATTACK", {0.35f, 0.03f, 0.05f, 1}, {0.85f, 0.2f, 0.15f, 1}, Shark},
    {"DOLPHIN RUN", {0.02f, 0.25f, 0.5f, 1}, {0.15f, 0.65f, 0.9f, 1}, Dolphin},
    {"TURTLE QUEST", {0.08f, 0.3f, 0.12f, 1}, {0.35f, 0.7f, 0.3f, 1}, Turtle},
};

void Banner(PictureCanvas& c, const BannerLook& look) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  BannerBase(c, look.low, look.high);
  // On a 640-pixel banner the creature is centred at x = 109 and reaches to about 185 with its
  // outline. The title's width limit puts its left end at 211 or further right, so the two stay
  // apart.
  look.creature(c, {w * 0.17f, h * 0.52f}, h * 0.42f);
  Caption(c, look.title, {w * 0.63f, h * 0.6f}, h * 0.4f, w * 0.6f, Rgba(1.0f, 0.6f, 0.05f),
          Rgba(1.0f, 0.96f, 0.5f));
  // A small "play" badge under the title.
  Caption(c, "PLAY FREE", {w * 0.63f, h * 0.22f}, h * 0.16f, w * 0.4f, Rgba(0.85f, 0.9f, 0.95f),
          kWhite);
}

}  // namespace

// `picture` alone decides what is drawn; `name` just goes to the texture. The skins are read for
// the free mode card (the first one) and the whale cards, and those entries must not be null, as
// they are dereferenced unchecked.
std::unique_ptr<Texture2D> MakeMenuPicture(MenuPicture picture, const std::string& name,
                                           const Texture2D* const whaleSkins[3]) {
  // Takes a plain function pointer, so it serves the pictures that need nothing but the canvas.
  // Those that need a skin, a text or a banner's look build their canvas in their own case.
  auto canvas = [&](int w, int h, void (*draw)(PictureCanvas&)) {
    PictureCanvas c(w, h, kOutline);
    draw(c);
    return c.ToTexture(name);
  };
  switch (picture) {
    case MenuPicture::Backdrop:
      return canvas(512, 288, Backdrop);
    case MenuPicture::Title: {
      PictureCanvas c(640, 176, kOutline);
      Caption(c, "WHALE", {320, 88}, 140, 600, Rgba(1.0f, 0.55f, 0.05f), Rgba(1.0f, 0.95f, 0.4f));
      return c.ToTexture(name);
    }
    case MenuPicture::Play: {
      PictureCanvas c(256, 256, kWhite);
      RoundButton(c, 256, kGreen.low, kGreen.high, 1, [&] { PlaySymbol(c, 2); });
      return c.ToTexture(name);
    }
    case MenuPicture::Settings:
      return Round(name, kBlue, GearSymbol);
    case MenuPicture::Rate:
      return Round(name, kOrange, [](PictureCanvas& c) { StarSymbol(c, {64, 62}, 36, kWhite); });
    case MenuPicture::MoreGames:
      return Round(name, kPurple, GridSymbol);
    case MenuPicture::PrivacyPolicy:
      return Round(name, kBlue, ShieldSymbol);
    case MenuPicture::SocialPage:
      return Round(name, kBlue, HeartBubbleSymbol);
    case MenuPicture::Back:
      return Round(name, kOrange, [](PictureCanvas& c) { ArrowSymbol(c, false); });
    case MenuPicture::Next:
      return Round(name, kGreen, [](PictureCanvas& c) { ArrowSymbol(c, true); });
    case MenuPicture::Video:
      return Round(name, kRed, VideoSymbol);
    case MenuPicture::Lock:
      return canvas(128, 128, LockPicture);
    case MenuPicture::LevelTile:
      return canvas(160, 160, LevelTile);
    case MenuPicture::SelectedFrame:
      return canvas(256, 192, SelectedFrame);
    case MenuPicture::CareerCard:
      return canvas(384, 256, CareerCard);
    case MenuPicture::FreeModeCard: {
      PictureCanvas c(384, 256, kOutline);
      FreeModeCard(c, *whaleSkins[0]);
      return c.ToTexture(name);
    }
    case MenuPicture::WhaleCard0:
    case MenuPicture::WhaleCard1:
    case MenuPicture::WhaleCard2: {
      // The distance from the first card is the index of the skin, which relies on the three enum
      // values being consecutive.
      const int i = static_cast<int>(picture) - static_cast<int>(MenuPicture::WhaleCard0);
      PictureCanvas c(384, 192, kOutline);
      WhaleCard(c, *whaleSkins[i]);
      return c.ToTexture(name);
    }
    case MenuPicture::Banner0:
    case MenuPicture::Banner1:
    case MenuPicture::Banner2: {
      const int i = static_cast<int>(picture) - static_cast<int>(MenuPicture::Banner0);
      PictureCanvas c(640, 160, kOutline);
      Banner(c, kBanners[i]);
      return c.ToTexture(name);
    }
  }
  // Reached when the value matches none of the cases; the caller then gets an empty pointer.
  return nullptr;
}
