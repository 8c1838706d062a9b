/*
 * Evaluates a body's profile as a smooth curve and turns it into points and a closed mesh. At
 * interpolates between the keys around a position, Surface wraps an ellipse of that size around
 * the centre line, and Loft samples Surface ring by ring and closes both ends. The keys must rise
 * in t and number at least two, since At reads a key and its successor.
 */
#include "assets/BodyShape.h"

#include <algorithm>
#include <cmath>

#include "assets/MeshBuilder.h"
#include "platform/math/Mathf.h"

BodyShape::BodyShape(std::vector<BodyProfileKey> keys, float front, float length)
    : keys_(std::move(keys)), front_(front), length_(length) {}

BodyProfileKey BodyShape::At(float t) const {
  t = Mathf::Clamp01(t);
  // The search stops at the last interval, so i + 1 stays a valid index; seven keys give i at most
  // 5.
  size_t i = 0;
  while (i + 2 < keys_.size() && keys_[i + 1].t < t) ++i;
  const BodyProfileKey& a = keys_[i];
  const BodyProfileKey& b = keys_[i + 1];
  const BodyProfileKey& before = i > 0 ? keys_[i - 1] : a;
  const BodyProfileKey& after = i + 2 < keys_.size() ? keys_[i + 2] : b;
  float span = std::max(1e-5f, b.t - a.t);
  float s = Mathf::Clamp01((t - a.t) / span);
  // Cubic Hermite with tangents from the neighbouring keys (Catmull-Rom on uneven spacing).
  auto hermite = [&](float p0, float p1, float pb, float pa, float tb, float ta) {
    // Slopes are per unit of t, so they are scaled by the span. At an end key the missing
    // neighbour is the key itself, and the tangent becomes p1 - p0.
    float m0 = (p1 - pb) / std::max(1e-5f, b.t - tb) * span;
    float m1 = (pa - p0) / std::max(1e-5f, ta - a.t) * span;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 +
           (s3 - s2) * m1;
  };
  BodyProfileKey k;
  k.t = t;
  // The cubic can swing below zero between keys, so the sizes are floored at 0; centreY may be
  // negative.
  k.halfWidth = std::max(0.0f, hermite(a.halfWidth, b.halfWidth, before.halfWidth, after.halfWidth,
                                       before.t, after.t));
  k.halfHeight = std::max(0.0f, hermite(a.halfHeight, b.halfHeight, before.halfHeight,
                                        after.halfHeight, before.t, after.t));
  k.centreY = hermite(a.centreY, b.centreY, before.centreY, after.centreY, before.t, after.t);
  return k;
}

float BodyShape::Dorsal(float u) {
  return -std::cos(u * 2 * Mathf::PI);
}

Vector3 BodyShape::Surface(float t, float u) const {
  BodyProfileKey k = At(t);
  float a = u * 2 * Mathf::PI;
  return {k.halfWidth * std::sin(a), k.centreY - k.halfHeight * std::cos(a), ZAt(t)};
}

void BodyShape::Loft(MeshBuilder& mb, int rings, int sides) const {
  std::vector<int> starts;
  std::vector<Vector3> centres;
  // Rings crowd towards the snout, where the head rounds off quickly.
  auto tOf = [&](int r) {
    // Needs at least two rings. The middle ring, x = 0.5, lands at t = 0.0875 + 0.325 = 0.4125,
    // while 0 and 1 stay put.
    float x = static_cast<float>(r) / (rings - 1);
    return x * x * 0.35f + x * 0.65f;
  };
  for (int r = 0; r < rings; ++r) {
    float t = tOf(r);
    starts.push_back(mb.vertexCount());
    centres.push_back({0, At(t).centreY, ZAt(t)});
    // The first and last vertex of a ring share a position but carry u = 0 and u = 1, so the
    // texture does not run backwards across the closing strip.
    for (int s = 0; s <= sides; ++s) {
      float u = static_cast<float>(s) / sides;
      mb.Vertex(Surface(t, u), {u, t * kBodyV});
    }
  }
  mb.Loft(starts, sides + 1, false, centres);
  // Snout: a point just ahead of the first ring.
  BodyProfileKey head = At(tOf(0));
  float tipZ = ZAt(tOf(0)) + std::max(head.halfWidth, head.halfHeight) * 0.6f;
  int tip = mb.Vertex({0, head.centreY, tipZ}, {0.5f, 0});
  mb.Fan(tip, starts.front(), sides + 1, false, Vector3::forward());
  // Tail stock: a flat cap (the flukes or tail fin cover it).
  int end = mb.Vertex(centres.back(), {0.5f, kBodyV});
  mb.Fan(end, starts.back(), sides + 1, false, Vector3::back());
}
