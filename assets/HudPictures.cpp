// The interface pictures: icons for the HUD counters, the bars behind them, round buttons, the
// joystick, dialog panels and buttons, and the outlined captions. All are drawn with signed
// distances (PictureCanvas), so edges are smooth at any size the interface scales them to.
// Icons and buttons carry a dark outline so they read on bright water and on the seabed alike.
#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/AssetCache.h"
#include "assets/ColorMix.h"
#include "assets/PaintKit.h"
#include "assets/PictureCanvas.h"
#include "assets/Pictures.h"
#include "assets/StrokeFont.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace PaintKit;

// The picture builds up in layers, each painted over the last. Shapes are distances in pixels,
// negative inside, with y upwards: subtracting a number grows a shape and adding one shrinks it,
// which is how the outlines and rims below are made.
void FishIcon(PictureCanvas& c) {
  // A plump orange fish swimming right, with a forked tail and a big eye.
  auto body = [](Vector2 p) { return Ellipse(p, {72, 64}, {40, 28}); };
  // The points are static because the function runs for a great many positions, and a vector built
  // anew for each would be slow. Pictures may be painted on several threads at once; C++ lets only
  // one of them initialise a local static.
  auto tail = [](Vector2 p) {
    static const std::vector<Vector2> pts = {{40, 64}, {12, 92}, {22, 64}, {12, 36}};
    return Sdf::Polygon(p, pts);
  };
  auto fin = [](Vector2 p) {
    static const std::vector<Vector2> pts = {{56, 88}, {78, 104}, {90, 88}};
    return Sdf::Polygon(p, pts);
  };
  // The minimum of distances is the union of the shapes, so the outline runs round the whole fish
  // and not between its parts. Taking 3 and 2 off the tail and the fin also rounds their sharp
  // corners.
  auto whole = [&](Vector2 p) { return std::min({body(p), tail(p) - 3, fin(p) - 2}); };
  // The dark shape is 6 px larger and has to come first: the orange one then covers all of it but
  // a 6 px rim.
  c.FillColor([&](Vector2 p) { return whole(p) - 6; }, kOutline);
  c.Fill(whole, Vertical(Rgba(1.0f, 0.42f, 0.05f), Rgba(1.0f, 0.72f, 0.2f), 36, 96));
  // Belly and stripe.
  c.Fill(
      [](Vector2 p) {
        // The belly, x 48 to 104 and y 40 to 64, lies wholly within the body's ellipse, so it
        // needs no clipping. Moved or enlarged, it could spill over the outline.
        return Ellipse(p, {76, 52}, {28, 12});
      },
      [](Vector2) { return Rgba(1, 0.9f, 0.6f, 0.6f); });
  c.FillColor(
      [](Vector2 p) {
        return Sdf::Capsule(p, {62, 44}, {62, 84}, 4);
      },
      Rgba(1, 1, 1, 0.85f));
  // Eye.
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {92, 70}, 9); }, Rgba(1, 1, 1));
  // Pupil and highlight sit 2 and 4 px right of the eye's centre, so the fish looks the way it
  // swims.
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {94, 70}, 5); }, kOutline);
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {96, 73}, 2); }, Rgba(1, 1, 1));
  Gloss(c, body, 70, 92, 0.35f);
}

void CoinIcon(PictureCanvas& c) {
  auto disc = [](Vector2 p) { return Sdf::Circle(p, {64, 64}, 50); };
  Outlined(c, disc, Vertical(Rgba(0.9f, 0.55f, 0.08f), Rgba(1.0f, 0.85f, 0.3f), 14, 114), 6);
  // The gradient's colours come in the opposite order to the rim's, bright first, which sets the
  // face apart from the rim. Its limits are the circle's own bottom and top: 64 − 38 = 26 and 64 +
  // 38 = 102.
  c.Fill(
      [](Vector2 p) {
        return Sdf::Circle(p, {64, 64}, 38);
      },
      Vertical(Rgba(1.0f, 0.88f, 0.35f), Rgba(0.95f, 0.62f, 0.1f), 26, 102));
  std::vector<Vector2> star;
  // Ten corners, 36° apart, alternate between tips at radius 26 and notches at radius 11. Starting
  // at a quarter turn puts the first tip straight up: i = 0 gives (64, 88).
  for (int i = 0; i < 10; ++i) {
    float a = Mathf::PI / 2 + i * Mathf::PI / 5, r = i % 2 ? 11.0f : 26.0f;
    star.push_back({64 + r * std::cos(a), 62 + r * std::sin(a)});
  }
  // The bounds are taken from the corners with 3 px to spare. That margin must stay larger than
  // the 1 px the dark star grows by, or its soft edge would be cut off.
  auto [lo, hi] = Around(star, 3);
  c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, star) - 1; }, Rgba(0.85f, 0.5f, 0.05f), lo,
              hi);
  c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, star) + 1.5f; }, Rgba(1.0f, 0.95f, 0.6f), lo,
              hi);
  // A bright glint on the rim.
  c.FillColor(
      [](Vector2 p) {
        return Sdf::Capsule(p, {34, 88}, {44, 100}, 4);
      },
      Rgba(1, 1, 0.9f, 0.8f));
}

void ClockIcon(PictureCanvas& c) {
  // A stopwatch: button and lugs on top, a white face with ticks and two hands.
  auto crown = [](Vector2 p) { return Sdf::RoundedBox(p, {64, 112}, {10, 8}, 3); };
  auto lugs = [](Vector2 p) {
    return std::min(Sdf::Capsule(p, {30, 96}, {22, 104}, 5),
                    Sdf::Capsule(p, {98, 96}, {106, 104}, 5));
  };
  // The dial sits below the canvas's middle to leave room for the crown. With the 6 px outline the
  // watch reaches from y = 58 − 46 − 6 = 6 to y = 112 + 8 + 6 = 126, just inside the 128 px.
  auto rim = [](Vector2 p) { return Sdf::Circle(p, {64, 58}, 46); };
  auto all = [&](Vector2 p) { return std::min({crown(p), lugs(p), rim(p)}); };
  c.FillColor([&](Vector2 p) { return all(p) - 6; }, kOutline);
  c.Fill(all, Vertical(Rgba(0.1f, 0.45f, 0.85f), Rgba(0.35f, 0.75f, 1.0f), 12, 120));
  c.Fill(
      [](Vector2 p) {
        return Sdf::Circle(p, {64, 58}, 36);
      },
      Vertical(Rgba(0.85f, 0.9f, 0.95f), Rgba(1, 1, 1), 22, 94));
  for (int i = 0; i < 12; ++i) {
    float a = i * Mathf::PI / 6;
    Vector2 dir(std::cos(a), std::sin(a));
    // Each third tick, at the quarter hours, starts 4 px further in and is thicker. All end at
    // radius 32, so that even the thick ones, with round ends of 2.5 px, stay inside the face's
    // radius of 36.
    float inner = i % 3 == 0 ? 24.0f : 28.0f;
    Vector2 from = Vector2(64, 58) + dir * inner, to = Vector2(64, 58) + dir * 32;
    c.FillColor([=](Vector2 p) { return Sdf::Capsule(p, from, to, i % 3 == 0 ? 2.5f : 1.5f); },
                kOutline);
  }
  c.FillColor([](Vector2 p) { return Sdf::Capsule(p, {64, 58}, {64, 86}, 3.5f); }, kOutline);
  c.FillColor(
      [](Vector2 p) {
        return Sdf::Capsule(p, {64, 58}, {82, 68}, 3.5f);
      },
      Rgba(0.9f, 0.15f, 0.1f));
  // The hub comes last and is wider than the hands (5 px against 3.5), so it hides where they
  // meet.
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {64, 58}, 5); }, kOutline);
}

void HeartIcon(PictureCanvas& c) {
  // Two round lobes over a point: two circles and the triangle between their outer tangents.
  const Vector2 left(44, 80), right(84, 80), tip(64, 16);
  const float r = 26;
  // The outer corners are where lines from the tip touch the circles: (24.1, 63.2) is 26 px from
  // the left centre, at a right angle to the line to the tip. They are worked out by hand, so a
  // change to `left`, `right`, `tip` or `r` needs new ones, or the sides get a kink. The last
  // corner lies inside both circles and leaves the notch between the lobes alone.
  const std::vector<Vector2> point = {{24.1f, 63.2f}, tip, {103.9f, 63.2f}, {64, 80}};
  auto heart = [&](Vector2 p) {
    return std::min({Sdf::Circle(p, left, r), Sdf::Circle(p, right, r), Sdf::Polygon(p, point)});
  };
  Outlined(c, heart, Vertical(Rgba(0.75f, 0.03f, 0.1f), Rgba(1.0f, 0.3f, 0.35f), 14, 108), 6);
  c.FillColor([](Vector2 p) { return Ellipse(p, {38, 90}, {11, 7}); }, Rgba(1, 1, 1, 0.7f));
}

void BarBackground(PictureCanvas& c) {
  // A rounded bar: a dark, see-through fill inside a light border.
  auto bar = [](Vector2 p) { return Sdf::RoundedBox(p, {128, 32}, {124, 28}, 28); };
  c.FillColor(bar, Rgba(0.85f, 0.95f, 1.0f, 0.95f));
  c.Fill([&](Vector2 p) { return bar(p) + 4; },
         Vertical(Rgba(0.02f, 0.1f, 0.25f, 0.7f), Rgba(0.06f, 0.22f, 0.42f, 0.7f), 4, 60));
}

void Panel(PictureCanvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // Every layer is an inset of this one distance, which keeps borders evenly wide round the
  // corners: outline to 4 px, light border to 12, then the fill. The size comes from the canvas,
  // but the insets are fixed pixels.
  auto box = [=](Vector2 p) {
    return Sdf::RoundedBox(p, {w / 2, h / 2}, {w / 2 - 4, h / 2 - 4}, 44);
  };
  c.FillColor(box, kOutline);
  c.FillColor([&](Vector2 p) { return box(p) + 4; }, Rgba(0.55f, 0.88f, 1.0f));
  c.Fill([&](Vector2 p) { return box(p) + 12; },
         Vertical(Rgba(0.04f, 0.16f, 0.36f), Rgba(0.1f, 0.34f, 0.6f), 0, h));
  // A thin inner line and a soft light band along the top.
  c.FillColor([&](Vector2 p) { return std::fabs(box(p) + 22) - 1.5f; },
              Rgba(0.55f, 0.85f, 1.0f, 0.35f));
  c.Fill([&](Vector2 p) { return box(p) + 24; },
         [=](Vector2 p) {
           // The band is clear up to 70% of the height and would be full at 95%. With h = 384 it
           // starts at y = 268.8; the inset shape ends at y = 356, where the alpha is about 0.11.
           // The clamp keeps the alpha from going negative lower down.
           return Rgba(1, 1, 1, 0.12f * Mathf::Clamp01((p.y - h * 0.7f) / (h * 0.25f)));
         });
}

// Caption lettering sizes for a picture `height` pixels tall.
struct CaptionMetrics {
  float ppu, stroke, outline;
  Vector2 shadow;
};
CaptionMetrics Metrics(int height) {
  float ppu = height * 0.1f;
  return {ppu, 0.9f, height * 0.055f, {height * 0.025f, -height * 0.04f}};
}

void StarPicture(PictureCanvas& c) {
  const std::vector<Vector2> star = StarPoints({64, 62}, 58);
  auto shape = [&](Vector2 p) { return Sdf::Polygon(p, star) + 2; };
  Outlined(c, shape, Vertical(Rgba(0.95f, 0.55f, 0.05f), Rgba(1.0f, 0.92f, 0.35f), 10, 118), 6,
           Rgba(0.35f, 0.18f, 0.02f));
  // A lighter inner star and a glint, so it reads as polished gold.
  const std::vector<Vector2> inner = StarPoints({64, 64}, 34);
  c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, inner) + 1; }, Rgba(1, 0.97f, 0.7f, 0.45f));
  c.FillColor(
      [](Vector2 p) {
        return Sdf::Capsule(p, {42, 70}, {52, 78}, 3.5f);
      },
      Rgba(1, 1, 1, 0.85f));
}

// The star has the same centre, radius and inset as in StarPicture, and the edge here is 5 px
// against the 6 px outline there. A star drawn over its socket at the same place and size
// therefore covers it; change the two together.
void StarSocket(PictureCanvas& c) {
  const std::vector<Vector2> star = StarPoints({64, 62}, 58);
  auto shape = [&](Vector2 p) { return Sdf::Polygon(p, star) + 2; };
  c.FillColor([&](Vector2 p) { return shape(p) - 5; }, Rgba(0.55f, 0.85f, 1.0f, 0.45f));
  c.FillColor(shape, Rgba(0.01f, 0.06f, 0.16f, 0.75f));
}

// A loudspeaker on the left of a 128 px button, with sound waves or a cross beside it.
void Speaker(PictureCanvas& c, bool on) {
  const std::vector<Vector2> cone = {{30, 52}, {46, 52}, {68, 34}, {68, 94}, {46, 76}, {30, 76}};
  c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, cone) - 1; }, Rgba(1, 1, 1));
  if (on) {
    for (float r : {18.0f, 32.0f})
      c.FillColor(
          [=](Vector2 p) {
            Vector2 d = p - Vector2(66, 64);
            // This is the distance to a ring 7 px wide; the maximum with the second term keeps
            // only where ring and wedge overlap. Multiplying the angle by r turns it into pixels
            // along the arc, in step with the ring's distance, so the cut ends are as smooth as
            // the sides. The limit is 0.8 radians, about 46°, either side of the axis.
            float ring = std::fabs(d.magnitude() - r) - 3.5f;
            // Only the arc to the right of the cone.
            return std::max(ring, std::fabs(std::atan2(d.y, d.x)) * r - r * 0.8f);
          },
          Rgba(1, 1, 1));
  } else {
    c.FillColor(
        [](Vector2 p) {
          return Sdf::Capsule(p, {78, 50}, {100, 78}, 5);
        },
        Rgba(1, 0.3f, 0.25f));
    c.FillColor(
        [](Vector2 p) {
          return Sdf::Capsule(p, {78, 78}, {100, 50}, 5);
        },
        Rgba(1, 0.3f, 0.25f));
  }
}

// Two beamed quavers; crossed out when music is off.
void Note(PictureCanvas& c, bool on) {
  const Color ink = on ? Rgba(1, 1, 1) : Rgba(1, 1, 1, 0.55f);
  for (Vector2 head : {Vector2{46, 40}, Vector2{82, 48}}) {
    c.FillColor([=](Vector2 p) { return Ellipse(p, head, {13, 10}); }, ink);
    c.FillColor(
        [=](Vector2 p) {
          return Sdf::Capsule(p, head + Vector2(11, 2), head + Vector2(11, 54), 3.5f);
        },
        ink);
  }
  // The beam's ends are the stems' tops: (46 + 11, 40 + 54) = (57, 94) and (82 + 11, 48 + 54) =
  // (93, 102). Moving a note head means moving the beam too.
  c.FillColor([](Vector2 p) { return Sdf::Capsule(p, {57, 94}, {93, 102}, 6); }, ink);
  if (!on)
    c.FillColor(
        [](Vector2 p) {
          return Sdf::Capsule(p, {28, 28}, {100, 100}, 5.5f);
        },
        Rgba(1, 0.3f, 0.25f));
}

// A joystick on its base: the controls.
void Stick(PictureCanvas& c, bool) {
  const Color ink = Rgba(1, 1, 1);
  c.FillColor([](Vector2 p) { return Sdf::RoundedBox(p, {64, 38}, {34, 10}, 8); }, ink);
  c.FillColor([](Vector2 p) { return Sdf::Capsule(p, {64, 44}, {74, 80}, 5); }, ink);
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {76, 88}, 15); }, ink);
  c.FillColor([](Vector2 p) { return Sdf::Circle(p, {38, 58}, 6); }, ink);
}

}  // namespace

namespace {

// Paints the captions of `texts` (or only texts[only], sized as in the whole set).
std::vector<std::unique_ptr<Texture2D>> PaintCaptions(const std::vector<std::string>& texts,
                                                      CaptionStyle style, int height,
                                                      const std::string& namePrefix,
                                                      int only = -1) {
  CaptionMetrics m = Metrics(height);
  std::string characters;
  for (const std::string& t : texts) characters += t;
  // The font is made for the characters of the whole set, even when one caption is painted. Its
  // margin reaches 2 px beyond the outline, to leave room for the outline's soft edge.
  StrokeFont font(m.ppu, m.stroke, m.outline + 2, characters);
  const float pad = m.outline + std::fabs(m.shadow.x) + 6;
  int width = 0;
  // The widest text sets the width for all, so every caption of a set has the same size. The
  // padding covers outline and shadow on both sides: at a height of 100 it is 5.5 + 2.5 + 6 = 14
  // px a side.
  for (const std::string& t : texts) width = std::max(width, font.TextWidth(t));
  width += static_cast<int>(std::ceil(2 * pad));
  const Color line = style == CaptionStyle::Level ? kOutline : Rgba(0.22f, 0.02f, 0.02f);
  const std::size_t count = only < 0 ? texts.size() : 1;
  // The captions are painted on this thread and where there are cores to spare another: the
  // font is only read.
  AssetCache::Painting painting(count, BackgroundWork::Lanes(2) - 1, [&](std::size_t i) {
    // When a single caption is wanted the batch has one job, whose i is 0, so the text has to be
    // picked by `only`.
    const std::string& text = texts[only < 0 ? i : static_cast<std::size_t>(only)];
    PictureCanvas c(width, height, line);
    DistanceField field = font.Render(text, width, height);
    if (style == CaptionStyle::Level)
      Letter(c, field, m.outline, Rgba(1.0f, 0.55f, 0.05f), Rgba(1.0f, 0.95f, 0.4f), line,
             m.shadow);
    else
      Letter(c, field, m.outline, Rgba(0.85f, 0.08f, 0.05f), Rgba(1.0f, 0.7f, 0.2f), line,
             m.shadow);
    return c.ToTexture(namePrefix + text);
  });
  // The jobs refer to this function's locals, the font among them, so the results are collected
  // here before those go.
  return painting.Take();
}

}  // namespace

std::vector<std::unique_ptr<Texture2D>> MakeCaptions(const std::vector<std::string>& texts,
                                                     CaptionStyle style, int height,
                                                     const std::string& namePrefix) {
  std::vector<std::unique_ptr<Texture2D>> captions =
      PaintCaptions(texts, style, height, namePrefix);
  // Each caption can repaint itself alone. It keeps its own copy of all the texts, since it
  // outlives this call and the width depends on the whole set; with only its own text it could
  // come back at another size than the texture was made with.
  for (std::size_t i = 0; i < captions.size(); ++i)
    captions[i]->SetPainter([texts, style, height, namePrefix, only = static_cast<int>(i)] {
      return std::move(PaintCaptions(texts, style, height, namePrefix, only)[0]->pixels());
    });
  return captions;
}

// No painter is set here, unlike in MakeCaptions: AssetCache::PaintPictures wraps the call in
// Repaintable, which calls it again for the same pixels. The result must therefore depend on
// nothing but the arguments.
std::unique_ptr<Texture2D> MakeHudPicture(HudPicture picture, const std::string& name) {
  // The pictures painted by one function on a canvas of their own.
  auto paint = [&name](int width, int height, auto edge, void (*draw)(PictureCanvas&)) {
    PictureCanvas c(width, height, edge);
    draw(c);
    return c.ToTexture(name);
  };
  auto round = [&name](bool on, void (*symbol)(PictureCanvas&, bool)) {
    PictureCanvas c(128, 128, Rgba(1, 1, 1));
    const Color low = on ? Rgba(0.05f, 0.3f, 0.65f) : Rgba(0.2f, 0.24f, 0.3f);
    const Color high = on ? Rgba(0.2f, 0.6f, 0.95f) : Rgba(0.42f, 0.48f, 0.55f);
    RoundButton(c, 128, low, high, 1, [&] { symbol(c, on); });
    return c.ToTexture(name);
  };
  switch (picture) {
    case HudPicture::FishIcon:
      return paint(128, 128, kOutline, FishIcon);
    case HudPicture::CoinIcon:
      return paint(128, 128, kOutline, CoinIcon);
    case HudPicture::ClockIcon:
      return paint(128, 128, kOutline, ClockIcon);
    case HudPicture::HeartIcon:
      return paint(128, 128, kOutline, HeartIcon);
    case HudPicture::BarBackground:
      return paint(256, 64, Rgba(0.85f, 0.95f, 1.0f), BarBackground);
    case HudPicture::PauseButton: {
      PictureCanvas c(128, 128, Rgba(1, 1, 1));
      RoundButton(c, 128, Rgba(0.05f, 0.3f, 0.65f), Rgba(0.2f, 0.6f, 0.95f), 1, [&] {
        for (float x : {50.0f, 78.0f})
          c.FillColor(
              [=](Vector2 p) {
                return Sdf::RoundedBox(p, {x, 64}, {8, 26}, 4);
              },
              Rgba(1, 1, 1));
      });
      return c.ToTexture(name);
    }
    case HudPicture::MoveButton: {
      PictureCanvas c(192, 192, Rgba(1, 1, 1));
      RoundButton(c, 192, Rgba(0.0f, 0.4f, 0.35f), Rgba(0.15f, 0.75f, 0.6f), 0.75f, [&] {
        // A bold arrow pointing forward (up the screen): swim on.
        static const std::vector<Vector2> arrow = {{96, 156}, {146, 100}, {114, 100}, {114, 40},
                                                   {78, 40},  {78, 100},  {46, 100}};
        // The 7 px margin leaves room for the dark arrow, which is 5 px larger than the points.
        // The white one is 1 px smaller, so a 6 px rim shows around it.
        auto [lo, hi] = Around(arrow, 7);
        c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, arrow) - 5; },
                    Rgba(0.02f, 0.2f, 0.18f, 0.6f), lo, hi);
        c.FillColor([&](Vector2 p) { return Sdf::Polygon(p, arrow) + 1; }, Rgba(1, 1, 1), lo, hi);
      });
      return c.ToTexture(name);
    }
    case HudPicture::JoystickBackground: {
      PictureCanvas c(256, 256, Rgba(1, 1, 1));
      const Vector2 m(128, 128);
      c.FillColor([&](Vector2 p) { return Sdf::Circle(p, m, 124); },
                  Rgba(0.02f, 0.1f, 0.22f, 0.35f));
      c.FillColor([&](Vector2 p) { return std::fabs(Sdf::Circle(p, m, 118)) - 4; },
                  Rgba(1, 1, 1, 0.75f));
      for (int i = 0; i < 4; ++i) {
        float a = i * Mathf::PI / 2;
        // d points outwards and s is d turned a quarter anticlockwise. For i = 0 the triangle is
        // (232, 128), (212, 142), (212, 114), pointing right; its tip stays inside the ring, whose
        // inner edge is at radius 114.
        Vector2 d(std::cos(a), std::sin(a)), s(-d.y, d.x);
        std::vector<Vector2> tri = {m + d * 104, m + d * 84 + s * 14, m + d * 84 - s * 14};
        auto [lo, hi] = Around(tri, 3);
        c.FillColor([=](Vector2 p) { return Sdf::Polygon(p, tri) - 1; }, Rgba(1, 1, 1, 0.8f), lo,
                    hi);
      }
      return c.ToTexture(name);
    }
    case HudPicture::JoystickHandle: {
      PictureCanvas c(128, 128, Rgba(0.1f, 0.2f, 0.35f));
      auto knob = [](Vector2 p) { return Sdf::Circle(p, {64, 64}, 56); };
      Outlined(
          c, knob,
          [](Vector2 p) {
            // Lit from the upper left.
            float d = (p - Vector2(46, 84)).magnitude() / 90;
            return MixColor(Rgba(1, 1, 1), Rgba(0.6f, 0.72f, 0.85f), d);
          },
          4, Rgba(0.1f, 0.2f, 0.35f, 0.9f));
      return c.ToTexture(name);
    }
    case HudPicture::Panel:
      return paint(512, 384, kOutline, Panel);
    case HudPicture::Button:
      // ButtonFace can be passed as a pointer here only because it has a form that takes just the
      // canvas; default arguments would not make it fit.
      return paint(256, 96, kButtonEdge, ButtonFace);
    case HudPicture::OkButton: {
      PictureCanvas c(256, 96, kButtonEdge);
      ButtonFace(c);
      // The margin of 6 is the 4 px outline of the lettering plus 2, as for the captions. The text
      // is rendered at the canvas's size, 256 × 96, so that the two line up.
      StrokeFont font(6.2f, 0.9f, 6, "OK");
      Letter(c, font.Render("OK", 256, 96), 4, Rgba(0.92f, 0.95f, 0.92f), Rgba(1, 1, 1),
             Rgba(0.06f, 0.25f, 0.04f), {2, -3});
      return c.ToTexture(name);
    }
    case HudPicture::Star: {
      PictureCanvas c(128, 128, Rgba(0.35f, 0.18f, 0.02f));
      StarPicture(c);
      return c.ToTexture(name);
    }
    case HudPicture::StarSocket: {
      PictureCanvas c(128, 128, Rgba(0.55f, 0.85f, 1.0f));
      StarSocket(c);
      return c.ToTexture(name);
    }
    case HudPicture::SoundOn:
    case HudPicture::SoundOff:
      return round(picture == HudPicture::SoundOn, Speaker);
    case HudPicture::MusicOn:
    case HudPicture::MusicOff:
      return round(picture == HudPicture::MusicOn, Note);
    case HudPicture::BlueButton: {
      const Color edge = Rgba(0.03f, 0.12f, 0.35f);
      PictureCanvas c(256, 96, edge);
      ButtonFace(c, edge, Rgba(0.08f, 0.35f, 0.75f), Rgba(0.35f, 0.68f, 1.0f));
      return c.ToTexture(name);
    }
    case HudPicture::Controls:
      return round(true, Stick);
    case HudPicture::RedButton: {
      const Color edge = Rgba(0.35f, 0.05f, 0.03f);
      PictureCanvas c(256, 96, edge);
      ButtonFace(c, edge, Rgba(0.75f, 0.15f, 0.08f), Rgba(1.0f, 0.45f, 0.3f));
      return c.ToTexture(name);
    }
  }
  // The switch has no default, so a picture without a case ends up here. Repaintable uses the
  // result unchecked, so each new HudPicture needs its case.
  return nullptr;
}
