// The swimming bodies of the whale, the baby whale and the prey fish: a lofted tube along z from
// the snout (front, +z) to the tail stock, its oval cross-section given by a profile along the
// body. The models loft their meshes through it and the skin painters use the same surface to
// place eyes, mouths and patterns where they sit on the model.
//
// Texture layout shared by every body (and its skin):
//   u goes once around the body: 0 and 1 on the belly line, 0.25 on the right flank, 0.5 on the
//     back, 0.75 on the left flank;
//   v runs along the body: 0 at the snout, kBodyV at the tail stock;
//   v above kFinV is a strip for the fins, painted by their own rule: u in [0, 0.5] is the upper
//     side of a fin, fluke or flipper and u in [0.5, 1] its underside, u running from root to
//     tip, and v running from the leading edge (kFinV) to the trailing edge (1).
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

class MeshBuilder;

inline constexpr float kBodyV = 0.88f;
inline constexpr float kFinV = 0.9f;

struct BodyProfileKey {
  float t;           // 0 at the snout, 1 at the tail stock
  float halfWidth;   // units
  float halfHeight;  // units
  float centreY;     // units
};

class BodyShape {
 public:
  // The body runs from z = front back to z = front − length.
  BodyShape(std::vector<BodyProfileKey> keys, float front, float length);

  float front() const { return front_; }
  float length() const { return length_; }
  float ZAt(float t) const { return front_ - t * length_; }
  // The cross-section at t (smoothly interpolated between the keys).
  BodyProfileKey At(float t) const;
  // The point of the surface at body position t and around-coordinate u (see above).
  Vector3 Surface(float t, float u) const;
  // How far up the body a point at u sits: 1 on the back, −1 on the belly.
  static float Dorsal(float u);

  // Lofts the body into `mb`: `rings` cross-sections of `sides` vertices, the snout closed
  // by a point at the front and the tail stock by a small cap; uv as laid out above.
  void Loft(MeshBuilder& mb, int rings, int sides) const;

 private:
  std::vector<BodyProfileKey> keys_;
  float front_, length_;
};
