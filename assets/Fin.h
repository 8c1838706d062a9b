// Fins, flukes and flippers: a blade between a leading and a trailing edge, thickest along the
// middle of its chord and closed at both edges. It is built flat in the xz plane (span from the
// root at x = 0 outwards, chord along z, thickness along y) and placed with a transform; its
// texture coordinates use the fin strip of the body layout (BodyShape.h).
#pragma once

#include <functional>

#include "assets/MeshBuilder.h"
#include "platform/math/Vector3.h"

class BodyShape;

struct FinShape {
  // Edge points (x, z) at span position s in [0, 1].
  std::function<Vector2(float s)> leading, trailing;
  // Full thickness at the middle of the chord at span position s.
  std::function<float(float s)> thickness;
  int spanSteps = 8, chordSteps = 6;
};

MeshBuilder MakeFin(const FinShape& shape);

// Appends `blade` (from MakeFin) to `mb` on both flanks of `body`, as flippers and side fins sit:
// rooted at body position t on the surface point of around-coordinate `around` (1 − around on
// the left), drawn towards the body's axis by `inset` (1 keeps it on the surface); the span runs
// along `sweep` (given for the right flank, mirrored for the left), the chord as near to forward
// as the span allows, the upper side up.
void AppendFinPair(MeshBuilder& mb, const MeshBuilder& blade, const BodyShape& body, float t,
                   float around, float inset, Vector3 sweep);

// A transform whose local x, y and z axes are the given vectors (not normalised here), placed
// at `origin`.
Matrix4x4 Basis(Vector3 origin, Vector3 x, Vector3 y, Vector3 z);
