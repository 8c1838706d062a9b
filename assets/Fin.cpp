/*
 * Builds a fin as two separately lofted sheets and places copies of it on a body. MakeFin samples
 * the same outline once per side, giving each sheet its own vertices because their texture halves
 * differ. AppendFinPair works out a root point and three axes for each flank, which Basis packs
 * into the matrix for Append.
 */
#include "assets/Fin.h"

#include <algorithm>
#include <cmath>

#include "assets/BodyShape.h"
#include "platform/math/Mathf.h"

MeshBuilder MakeFin(const FinShape& shape) {
  MeshBuilder mb;
  const int ns = shape.spanSteps, nc = shape.chordSteps;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    std::vector<int> starts;
    std::vector<Vector3> centres;
    for (int i = 0; i <= ns; ++i) {
      float s = static_cast<float>(i) / ns;
      Vector2 a = shape.leading(s), b = shape.trailing(s);
      float th = shape.thickness(s) * 0.5f;
      starts.push_back(mb.vertexCount());
      centres.push_back({(a.x + b.x) * 0.5f, -sign * 10, (a.y + b.y) * 0.5f});
      for (int j = 0; j <= nc; ++j) {
        float c = static_cast<float>(j) / nc;
        Vector2 p = a + (b - a) * c;
        // Rounded towards the leading edge, thin towards the trailing one.
        float bulge = std::pow(std::max(0.0f, std::sin(Mathf::PI * std::pow(c, 0.75f))), 0.8f);
        // The factor 0.499 ends the upper side's tip just short of u = 0.5, where the underside's
        // root begins.
        Vector2 uv(0.5f * side + 0.499f * s, kFinV + (1 - kFinV) * c);
        mb.Vertex({p.x, sign * th * bulge, p.y}, uv);
      }
    }
    // Faces turn away from a point far below (upper side) or far above (underside).
    mb.Loft(starts, nc + 1, false, centres);
  }
  return mb;
}

void AppendFinPair(MeshBuilder& mb, const MeshBuilder& blade, const BodyShape& body, float t,
                   float around, float inset, Vector3 sweep) {
  for (float side : {1.0f, -1.0f}) {
    Vector3 root = body.Surface(t, side > 0 ? around : 1 - around) * inset;
    root.z = body.ZAt(t);
    Vector3 span = Vector3(side * sweep.x, sweep.y, sweep.z).normalized();
    // Removing the part of forward that lies along the span leaves a chord at right angles to it,
    // so sweep must not point straight along z.
    Vector3 chord =
        (Vector3::forward() - span * Vector3::Dot(span, Vector3::forward())).normalized();
    Vector3 up = Vector3::Cross(chord, span);
    // Mirroring the sweep flips the sign of the cross product's y, so one flank needs turning to
    // keep the blade's upper side up.
    if (up.y < 0) up = -up;
    mb.Append(blade, Basis(root, span, up, chord));
  }
}

Matrix4x4 Basis(Vector3 origin, Vector3 x, Vector3 y, Vector3 z) {
  Matrix4x4 m;
  const Vector3 cols[4] = {x, y, z, origin};
  for (int c = 0; c < 4; ++c) {
    m.at(0, c) = cols[c].x;
    m.at(1, c) = cols[c].y;
    m.at(2, c) = cols[c].z;
  }
  return m;
}
