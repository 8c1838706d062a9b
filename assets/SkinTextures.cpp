// Skins of the whales and fish, painted per pixel on the body layout of BodyShape.h: the painter
// knows where each pixel sits on the model (body position t, height around the body, the 3D
// point), so eyes come out round and the mouth line follows the head.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "assets/BodyShape.h"
#include "assets/ColorMix.h"
#include "assets/Models.h"
#include "assets/Noise.h"
#include "assets/Pictures.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"

namespace {

Color Rgb(float r, float g, float b) {
  return {r, g, b, 1};
}

float Smooth(float edge0, float edge1, float x) {
  float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Where a pixel of a body skin sits on the model.
struct BodyPixel {
  int row;       // texture row
  float t;       // 0 snout … 1 tail stock
  float u;       // around the body
  float dorsal;  // 1 on the back, −1 on the belly
  Vector3 p;     // point on the model, mirrored onto the right flank (x ≥ 0)
};

// A fin-strip pixel: span s (root 0, tip 1) and chord c (leading 0, trailing 1).
struct FinPixel {
  float s, c;
  bool underside;
};

// The point of the right flank at body position t and height d (1 back, −1 belly).
Vector3 OnFlank(const BodyShape& shape, float t, float d) {
  return shape.Surface(t, std::acos(Mathf::Clamp(-d, -1.0f, 1.0f)) / (2 * Mathf::PI));
}

// Eyes, mouth and blowhole, placed on the right flank before painting (the left mirrors it).
struct Face {
  Vector3 eye;
  float eyeRadius = 0;
  float ring = 0;  // light ring around the eye, as a fraction of its radius
  Color iris{0.03f, 0.03f, 0.04f, 1};
  Color line{0.08f, 0.09f, 0.12f, 1};
  bool whale = false;
  std::vector<Vector3> mouth;  // per texture row: the mouth line's point (whales)
  std::vector<bool> hasMouth;
  Vector3 blowhole;

  Color Paint(const BodyPixel& px, Color c) const {
    if (whale && px.t < 0.3f) {
      if (hasMouth[px.row] && std::fabs(px.p.y - mouth[px.row].y) < 0.05f)
        c = MixColor(c, line, Smooth(0.045f, 0.02f, (px.p - mouth[px.row]).magnitude()));
      Vector3 q = px.p - blowhole;
      if (std::fabs(q.z) < 0.1f) {
        float slit = std::sqrt(q.x * q.x * 9 + q.y * q.y + q.z * q.z * 0.6f);
        c = MixColor(c, line, Smooth(0.07f, 0.045f, slit));
      }
    }
    const float reach = eyeRadius * (1 + ring) + 0.02f;
    if (std::fabs(px.p.z - eye.z) > reach) return c;
    float dist = (px.p - eye).magnitude();
    if (dist > reach) return c;
    if (ring > 0)
      c = MixColor(c, Rgb(0.96f, 0.96f, 0.94f), Smooth(eyeRadius * (1 + ring), eyeRadius, dist));
    c = MixColor(c, iris, Smooth(eyeRadius, eyeRadius * 0.85f, dist));
    // The highlight sits up and forward of the centre.
    Vector3 glint = eye + Vector3(0, eyeRadius * 0.35f, eyeRadius * 0.3f);
    return MixColor(c, Rgb(1, 1, 1),
                    Smooth(eyeRadius * 0.3f, eyeRadius * 0.15f, (px.p - glint).magnitude()));
  }
};

Face WhaleFace(const BodyShape& shape, int rows, Color line) {
  Face f;
  f.whale = true;
  f.line = line;
  f.eye = OnFlank(shape, 0.19f, -0.05f);
  f.eyeRadius = 0.095f;
  f.iris = Rgb(0.04f, 0.04f, 0.06f);
  f.blowhole = shape.Surface(0.235f, 0.5f) + Vector3(0.07f, 0, 0);
  f.mouth.resize(rows);
  f.hasMouth.resize(rows);
  for (int y = 0; y < rows; ++y) {
    float t = (y + 0.5f) / rows / kBodyV;
    // The mouth runs low along the head from the snout and curves up at its corner.
    if (t <= 0.004f || t >= 0.17f) continue;
    float q = t / 0.17f;
    float d = -0.3f - 0.1f * std::sin(q * Mathf::PI * 0.9f) + 0.45f * std::pow(q, 6.0f);
    f.mouth[y] = OnFlank(shape, t, d);
    f.hasMouth[y] = true;
  }
  return f;
}

Face FishFace(const BodyShape& shape, float t, float d) {
  Face f;
  f.eye = OnFlank(shape, t, d);
  f.eyeRadius = shape.length() * 0.042f;
  f.ring = 0.45f;
  return f;
}

void Put(Texture2D& tex, int x, int y, Color c) {
  uint8_t* p = &tex.pixels()[(static_cast<size_t>(y) * tex.width() + x) * 4];
  const float v[4] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(Mathf::Clamp01(v[i]) * 255.0f + 0.5f);
}

// Paints a skin of w × h: `body` for the body part, `fin` for the fin strip.
std::unique_ptr<Texture2D> PaintSkin(const BodyShape& shape, int w, int h, const std::string& name,
                                     const std::function<Color(const BodyPixel&)>& body,
                                     const std::function<Color(const FinPixel&)>& fin) {
  auto tex = std::make_unique<Texture2D>(w, h, name);
  std::vector<float> sinU(w), cosU(w);
  for (int x = 0; x < w; ++x) {
    float a = (x + 0.5f) / w * 2 * Mathf::PI;
    sinU[x] = std::sin(a);
    cosU[x] = std::cos(a);
  }
  for (int y = 0; y < h; ++y) {
    float v = (y + 0.5f) / h;
    if (v >= kFinV) {
      float c = (v - kFinV) / (1 - kFinV);
      for (int x = 0; x < w; ++x) {
        float u = (x + 0.5f) / w;
        bool under = u >= 0.5f;
        Put(*tex, x, y, fin({Mathf::Clamp01((under ? u - 0.5f : u) * 2), c, under}));
      }
      continue;
    }
    // Between the body and the fin strip the tail stock's colour carries on, so that filtering
    // at the border of the two stays calm.
    float t = std::min(1.0f, v / kBodyV);
    BodyProfileKey k = shape.At(t);
    for (int x = 0; x < w; ++x) {
      BodyPixel px{
          y,
          t,
          (x + 0.5f) / w,
          -cosU[x],
          {k.halfWidth * std::fabs(sinU[x]), k.centreY - k.halfHeight * cosU[x], shape.ZAt(t)}};
      Put(*tex, x, y, body(px));
    }
  }
  return tex;
}

// --- whales

Color Humpback(const BodyPixel& px) {
  const Color back = Rgb(0.27f, 0.35f, 0.45f), belly = Rgb(0.86f, 0.89f, 0.92f);
  // The light throat reaches up the flanks at the front and narrows to the tail, along a
  // ragged edge (the noise only matters near it).
  float edge = -0.28f - 0.45f * Smooth(0.35f, 0.9f, px.t);
  if (std::fabs(px.dorsal - edge) < 0.16f)
    edge += (Noise::Fractal(px.u * 16, px.t * 12, 11, 2, 16) - 0.5f) * 0.18f;
  Color c = MixColor(back, belly, Smooth(edge + 0.06f, edge - 0.06f, px.dorsal));
  // A softer blue towards the flanks.
  c = MixColor(
      c, Rgb(0.33f, 0.42f, 0.52f),
      0.35f * Smooth(0.7f, 0.0f, px.dorsal) * Smooth(edge - 0.05f, edge + 0.2f, px.dorsal));
  // Throat grooves: fine dark lines along the light throat.
  if (px.t < 0.5f && px.dorsal < edge) {
    float groove = std::fabs(std::sin(px.u * 2 * Mathf::PI * 30));
    float fade = Smooth(0.5f, 0.3f, px.t) * Smooth(0.0f, 0.04f, px.t);
    c = MixColor(c, Rgb(0.55f, 0.6f, 0.66f), Smooth(0.8f, 0.97f, groove) * 0.8f * fade);
  }
  // A few pale scars on the dark back.
  if (px.dorsal > edge + 0.1f) {
    float spots = Noise::Value(px.u * 60, px.t * 45, 23, 60);
    c = MixColor(c, Rgb(0.6f, 0.66f, 0.72f), Smooth(0.9f, 0.96f, spots) * 0.5f);
  }
  return c;
}

Color Orca(const BodyPixel& px) {
  const Color black = Rgb(0.05f, 0.06f, 0.08f), white = Rgb(0.95f, 0.96f, 0.97f);
  // White chin and belly, reaching up the flank in a lobe behind the middle.
  float bellyEdge = -0.42f + 0.22f * Smooth(0.12f, 0.0f, px.t) - 0.4f * Smooth(0.62f, 0.78f, px.t);
  float white01 = Smooth(bellyEdge + 0.04f, bellyEdge - 0.04f, px.dorsal);
  float lobe = std::pow((px.t - 0.6f) / 0.12f, 2.0f) + std::pow((px.dorsal + 0.3f) / 0.38f, 2.0f);
  white01 = std::max(
      white01, Smooth(1.05f, 0.9f, lobe) * Smooth(-0.1f, -0.3f, px.dorsal + 0.3f * (px.t - 0.6f)));
  // The oval eye patch above and behind the eye, tilted up towards the back.
  float patch = std::pow((px.t - 0.255f) / 0.065f, 2.0f) +
                std::pow((px.dorsal - 0.22f - 0.9f * (px.t - 0.255f)) / 0.13f, 2.0f);
  white01 = std::max(white01, Smooth(1.08f, 0.92f, patch));
  Color c = MixColor(black, white, white01);
  // Grey saddle behind the dorsal fin.
  float saddle = std::pow((px.t - 0.72f) / 0.07f, 2.0f) + std::pow((px.dorsal - 1) / 0.25f, 2.0f);
  return MixColor(c, Rgb(0.42f, 0.45f, 0.5f), Smooth(1.1f, 0.8f, saddle) * 0.85f);
}

Color Beluga(const BodyPixel& px) {
  const Color back = Rgb(0.88f, 0.75f, 0.50f), belly = Rgb(0.98f, 0.95f, 0.86f);
  float n = Noise::Value(px.u * 12, px.t * 10, 37, 12);
  Color c = MixColor(belly, back, Smooth(-0.5f, 0.7f, px.dorsal + (n - 0.5f) * 0.4f));
  // Soft freckles of deeper gold on the back.
  if (px.dorsal > -0.2f) {
    float freckles = Noise::Value(px.u * 70, px.t * 55, 41, 70);
    c = MixColor(c, Rgb(0.78f, 0.6f, 0.34f),
                 Smooth(0.78f, 0.9f, freckles) * Smooth(-0.2f, 0.5f, px.dorsal) * 0.6f);
  }
  return c;
}

// --- fish

Color Mackerel(const BodyPixel& px) {
  const Color back = Rgb(0.10f, 0.38f, 0.55f), belly = Rgb(0.86f, 0.89f, 0.93f);
  Color c = MixColor(belly, back, Smooth(-0.15f, 0.25f, px.dorsal));
  // Dark wavy bars over the back.
  float bars = std::sin(px.t * 55 + std::sin(px.dorsal * 9 + px.t * 6) * 1.6f);
  c = MixColor(c, Rgb(0.03f, 0.12f, 0.22f),
               Smooth(0.35f, 0.6f, bars) * Smooth(0.25f, 0.45f, px.dorsal));
  // A golden line along the flank.
  return MixColor(c, Rgb(0.85f, 0.75f, 0.35f),
                  Smooth(0.09f, 0.0f, std::fabs(px.dorsal - 0.05f)) * 0.5f);
}

Color Clownfish(const BodyPixel& px) {
  Color c = Rgb(1.0f, 0.45f, 0.05f);
  c = MixColor(c, Rgb(1.0f, 0.62f, 0.2f), Smooth(0.0f, -0.9f, px.dorsal) * 0.6f);
  // Three white bands edged in black, bowed towards the head.
  const float centres[3] = {0.2f, 0.5f, 0.8f}, widths[3] = {0.055f, 0.065f, 0.04f};
  for (int i = 0; i < 3; ++i) {
    float off = std::fabs(px.t - centres[i] + 0.04f * (1 - px.dorsal * px.dorsal));
    c = MixColor(c, Rgb(0.05f, 0.04f, 0.04f), Smooth(widths[i] + 0.022f, widths[i] + 0.012f, off));
    c = MixColor(c, Rgb(0.98f, 0.98f, 0.97f), Smooth(widths[i] + 0.004f, widths[i] - 0.004f, off));
  }
  return c;
}

Color Butterflyfish(const BodyPixel& px) {
  Color c =
      MixColor(Rgb(1.0f, 0.93f, 0.55f), Rgb(1.0f, 0.82f, 0.08f), Smooth(-0.8f, 0.2f, px.dorsal));
  // A black band through the eye with a white one behind it, and a dark false eye near the tail.
  float band = std::fabs(px.t - 0.14f - 0.03f * px.dorsal);
  c = MixColor(c, Rgb(0.98f, 0.98f, 0.96f), Smooth(0.085f, 0.075f, band));
  c = MixColor(c, Rgb(0.05f, 0.05f, 0.08f), Smooth(0.045f, 0.035f, band));
  float spot = std::pow((px.t - 0.72f) / 0.06f, 2.0f) + std::pow((px.dorsal - 0.55f) / 0.2f, 2.0f);
  return MixColor(c, Rgb(0.08f, 0.06f, 0.15f), Smooth(1.1f, 0.8f, spot));
}

}  // namespace

std::unique_ptr<Texture2D> MakeWhaleSkin(int index) {
  const BodyShape shape = WhaleBody(8, 1);
  const int w = 512, h = 512;
  index = std::clamp(index, 0, 2);
  const std::string name = "WhaleSkin" + std::to_string(index);
  using BodyPaint = Color (*)(const BodyPixel&);
  const BodyPaint paints[3] = {Humpback, Orca, Beluga};
  const Color lines[3] = {Rgb(0.08f, 0.09f, 0.12f), Rgb(0.02f, 0.02f, 0.03f),
                          Rgb(0.35f, 0.25f, 0.15f)};
  const Face face = WhaleFace(shape, h, lines[index]);
  const BodyPaint paint = paints[index];
  auto body = [&](const BodyPixel& p) { return face.Paint(p, paint(p)); };
  switch (index) {
    case 0:
      return PaintSkin(shape, w, h, name, body, [](const FinPixel& f) {
        // Dark on top, lighter towards the tips; white beneath with a dark trailing edge.
        if (f.underside)
          return MixColor(Rgb(0.88f, 0.9f, 0.92f), Rgb(0.2f, 0.25f, 0.32f),
                          Smooth(0.8f, 0.97f, f.c));
        return MixColor(Rgb(0.27f, 0.35f, 0.45f), Rgb(0.4f, 0.48f, 0.58f), f.s * 0.6f);
      });
    case 1:
      return PaintSkin(shape, w, h, name, body, [](const FinPixel& f) {
        return f.underside ? Rgb(0.12f, 0.13f, 0.15f) : Rgb(0.05f, 0.06f, 0.08f);
      });
    default:
      return PaintSkin(shape, w, h, name, body, [](const FinPixel& f) {
        return MixColor(Rgb(0.86f, 0.73f, 0.48f), Rgb(0.95f, 0.9f, 0.78f),
                        f.underside ? 0.7f : 0.2f * f.s);
      });
  }
}

std::unique_ptr<Texture2D> MakeFishSkin(int kind) {
  kind = std::clamp(kind, 0, 2);
  const BodyShape shape = FishBody(kind);
  const std::string name = "FishSkin" + std::to_string(kind);
  switch (kind) {
    case 0: {
      const Face face = FishFace(shape, 0.14f, 0.22f);
      return PaintSkin(
          shape, 128, 128, name, [&](const BodyPixel& p) { return face.Paint(p, Mackerel(p)); },
          [](const FinPixel& f) {
            return MixColor(Rgb(0.45f, 0.6f, 0.72f), Rgb(0.15f, 0.3f, 0.45f),
                            Smooth(0.6f, 1.0f, f.c));
          });
    }
    case 1: {
      const Face face = FishFace(shape, 0.1f, 0.28f);
      return PaintSkin(
          shape, 128, 128, name, [&](const BodyPixel& p) { return face.Paint(p, Clownfish(p)); },
          [](const FinPixel& f) {
            float edge = std::max(f.c, f.s);
            Color c = MixColor(Rgb(1.0f, 0.5f, 0.08f), Rgb(0.05f, 0.04f, 0.04f),
                               Smooth(0.72f, 0.8f, edge));
            return MixColor(c, Rgb(0.98f, 0.98f, 0.97f), Smooth(0.9f, 0.96f, edge));
          });
    }
    default: {
      const Face face = FishFace(shape, 0.12f, 0.22f);
      return PaintSkin(
          shape, 128, 128, name,
          [&](const BodyPixel& p) { return face.Paint(p, Butterflyfish(p)); },
          [](const FinPixel& f) {
            Color c = MixColor(Rgb(1.0f, 0.85f, 0.1f), Rgb(0.95f, 0.95f, 0.9f),
                               Smooth(0.55f, 0.85f, f.c));
            return MixColor(c, Rgb(0.15f, 0.35f, 0.8f), Smooth(0.86f, 0.94f, f.c) * 0.8f);
          });
    }
  }
}

std::unique_ptr<Texture2D> MakeSandTexture() {
  const int size = 256;
  auto tex = std::make_unique<Texture2D>(size, size, "Sand");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
      // Broad patches, rippled bands and single grains, all repeating across the edges.
      float patches = Noise::Fractal(u * 4, v * 4, 71, 3, 4);
      float warp = Noise::Value(u * 8, v * 8, 73, 8);
      float ripple = 0.5f + 0.5f * std::sin((v * 6 + warp * 0.9f + u * 1) * 2 * Mathf::PI);
      float grain = Noise::Random01(x, y, 79);
      Color c = MixColor(Rgb(0.80f, 0.71f, 0.52f), Rgb(0.93f, 0.86f, 0.68f), patches);
      c = MixColor(c, Rgb(0.70f, 0.61f, 0.44f), Smooth(0.55f, 1.0f, ripple) * 0.35f);
      if (grain > 0.93f) c = MixColor(c, Rgb(1.0f, 0.97f, 0.88f), 0.5f);
      if (grain < 0.05f) c = MixColor(c, Rgb(0.55f, 0.47f, 0.36f), 0.45f);
      Put(*tex, x, y, c);
    }
  return tex;
}
