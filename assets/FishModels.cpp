// Prey fish, 1 to 1.3 units long along z with the head at the front: a body, a tail fin, back
// and belly fins and two small side fins. The skins of MakeFishSkin give the colours. The body
// has enough rings along z for the sideways swim bend.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "assets/Fin.h"
#include "assets/MeshBuilder.h"
#include "assets/Models.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace {

struct FishPlan {
  float length;
  float bodyFraction;                // of the length; the tail fin takes the rest
  std::vector<BodyProfileKey> keys;  // in fractions of the length
  // Tail fin: half height and depth (fractions of the length); `fork` > 0 cuts a fork into it,
  // < 0 rounds it into a fan.
  float tailHalfHeight, tailDepth, fork;
  // Back and belly fins: from body position t0 to t1, height (fraction of the length); a belly
  // height of 0 leaves it out.
  float dorsalT0, dorsalT1, dorsalHeight;
  float analT0, analT1, analHeight;
};

FishPlan Plan(int kind) {
  switch (kind) {
    case 0:  // slim mackerel with a deep forked tail
      return {1.3f,
              0.8f,
              {{0.0f, 0.012f, 0.016f, 0},
               {0.05f, 0.036f, 0.05f, 0.003f},
               {0.15f, 0.06f, 0.085f, 0.005f},
               {0.32f, 0.07f, 0.1f, 0.006f},
               {0.55f, 0.058f, 0.085f, 0.004f},
               {0.78f, 0.03f, 0.045f, 0.002f},
               {1.0f, 0.012f, 0.02f, 0}},
              0.17f,
              0.22f,
              0.65f,
              0.3f,
              0.52f,
              0.07f,
              0.62f,
              0.8f,
              0.04f};
    case 1:  // round clownfish with a fan tail
      return {1.0f,
              0.8f,
              {{0.0f, 0.02f, 0.03f, 0},
               {0.06f, 0.06f, 0.09f, 0},
               {0.18f, 0.095f, 0.15f, 0.005f},
               {0.38f, 0.105f, 0.165f, 0.008f},
               {0.6f, 0.085f, 0.14f, 0.006f},
               {0.82f, 0.045f, 0.07f, 0.002f},
               {1.0f, 0.025f, 0.045f, 0}},
              0.14f,
              0.2f,
              -0.5f,
              0.28f,
              0.85f,
              0.08f,
              0.62f,
              0.88f,
              0.07f};
    default:  // tall butterflyfish with long back and belly fins
      return {1.1f,
              0.78f,
              {{0.0f, 0.008f, 0.012f, -0.01f},
               {0.06f, 0.025f, 0.06f, -0.005f},
               {0.16f, 0.05f, 0.17f, 0.005f},
               {0.36f, 0.06f, 0.24f, 0.02f},
               {0.58f, 0.055f, 0.22f, 0.02f},
               {0.8f, 0.03f, 0.11f, 0.01f},
               {1.0f, 0.015f, 0.05f, 0.005f}},
              0.16f,
              0.2f,
              0.1f,
              0.35f,
              0.95f,
              0.09f,
              0.55f,
              0.95f,
              0.07f};
  }
}

}  // namespace

BodyShape FishBody(int kind) {
  FishPlan plan = Plan(kind);
  const float L = plan.length;
  for (BodyProfileKey& k : plan.keys) {
    k.halfWidth *= L;
    k.halfHeight *= L;
    k.centreY *= L;
  }
  return BodyShape(plan.keys, L / 2, L * plan.bodyFraction);
}

namespace {

// How finely a fish is made: rings and sides of the body, span and chord steps of the fins.
struct FishDetail {
  int rings, sides;
  int tailSpan, tailChord, ridgeSpan, ridgeChord, sideSpan, sideChord;
};

std::unique_ptr<Mesh> Fish(int kind, const FishDetail& detail, const std::string& name) {
  const FishPlan plan = Plan(kind);
  const float L = plan.length;
  const BodyShape body = FishBody(kind);
  MeshBuilder mb;
  body.Loft(mb, detail.rings, detail.sides);

  // Tail fin: a vertical blade from the tail stock to the back end (z = −L/2). Span runs from
  // the lower tip (s = 0) to the upper one; lobes sweep back, the middle is cut by the fork.
  const float zRoot = body.ZAt(1) + 0.01f * L, depth = L / 2 + zRoot;
  const float H = plan.tailHalfHeight * L, fork = plan.fork;
  FinShape tail;
  tail.leading = [=](float s) {
    float e = std::fabs(2 * s - 1);
    float sweep = fork < 0 ? 0.5f * e * e : e * e;
    return Vector2(H * (2 * s - 1), zRoot - depth * sweep);
  };
  tail.trailing = [=](float s) {
    float e = std::fabs(2 * s - 1);
    float back = fork < 0 ? 1 - 0.5f * e * e : 1 - fork * std::pow(1 - e, 1.5f);
    return Vector2(H * (2 * s - 1), zRoot - depth * back);
  };
  tail.thickness = [=](float s) {
    float e = std::fabs(2 * s - 1);
    return 0.018f * L * std::sqrt(std::max(0.0f, 1 - e * e));
  };
  tail.spanSteps = detail.tailSpan;
  tail.chordSteps = detail.tailChord;
  const float tailY = body.At(1).centreY;
  mb.Append(MakeFin(tail), Basis({0, tailY, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}));

  // Back and belly fins: blades standing on the body line, leaning back.
  auto ridgeFin = [&](float t0, float t1, float height, bool below) {
    float z0 = body.ZAt(t0), z1 = body.ZAt(t1);
    FinShape f;
    f.leading = [=](float s) { return Vector2(height * s, z0 - (z0 - z1) * 0.55f * s); };
    f.trailing = [=](float s) { return Vector2(height * s, z1 - 0.05f * L * s * (1 - s) * 4); };
    f.thickness = [=](float s) { return 0.012f * L * (1 - 0.8f * s); };
    f.spanSteps = detail.ridgeSpan;
    f.chordSteps = detail.ridgeChord;
    MeshBuilder blade = MakeFin(f);
    // Stand the blade up and let its root follow the body line, sunk a little into the body.
    for (Vector3& p : blade.positions) {
      float t = Mathf::Clamp01((body.front() - p.z) / body.length());
      float base = body.Surface(t, below ? 0.0f : 0.5f).y + (below ? 0.01f : -0.01f) * L;
      p = {p.y, base + (below ? -p.x : p.x), p.z};
    }
    // Swapping x and y mirrors the upper blade; turn its faces back outwards.
    if (!below)
      for (size_t i = 0; i + 2 < blade.indices.size(); i += 3)
        std::swap(blade.indices[i + 1], blade.indices[i + 2]);
    mb.Append(blade);
  };
  ridgeFin(plan.dorsalT0, plan.dorsalT1, plan.dorsalHeight * L, false);
  if (plan.analHeight > 0) ridgeFin(plan.analT0, plan.analT1, plan.analHeight * L, true);

  // Side fins just behind the head, angled back.
  FinShape side;
  side.leading = [=](float s) { return Vector2(0.12f * L * s, 0.03f * L * (1 - s)); };
  side.trailing = [=](float s) { return Vector2(0.12f * L * s, -0.04f * L - 0.02f * L * s); };
  side.thickness = [=](float s) { return 0.01f * L * (1 - 0.7f * s); };
  side.spanSteps = detail.sideSpan;
  side.chordSteps = detail.sideChord;
  AppendFinPair(mb, MakeFin(side), body, 0.25f, 0.2f, 1, {1, -0.35f, -0.8f});
  return mb.Build(name);
}

}  // namespace

std::unique_ptr<Mesh> MakeFishMesh(int kind) {
  const std::string name = "Fish" + std::to_string(kind);
  auto fish = Fish(kind, {12, 10, 6, 2, 3, 3, 2, 2}, name);
  // Seen small: fewer rings and fins of one strip, still with the skin's stripes and the tail's
  // fork; a speck is a spindle with a tail.
  fish->lods.push_back({Fish(kind, {8, 6, 4, 1, 2, 1, 1, 1}, name + "Small"), 40});
  fish->lods.push_back({Fish(kind, {5, 4, 2, 1, 1, 1, 1, 1}, name + "Speck"), 16});
  return fish;
}
