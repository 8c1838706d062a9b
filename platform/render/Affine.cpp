/*
 * Inverts affine matrices through the determinant and cofactors of their upper 3 x 3 part, and
 * derives from that inverse the matrix that turns normals.
 */
#include "platform/render/internal/Affine.h"

#include <cmath>

float Affine::Determinant3(const Matrix4x4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

Matrix4x4 Affine::Inverse(const Matrix4x4& m) {
  float det = Determinant3(m);
  // A flattened matrix (one axis scaled to 0) has no inverse; the identity avoids dividing by
  // zero, and NormalMatrix() inherits that fallback.
  if (std::fabs(det) < 1e-12f) return Matrix4x4::identity();
  float inv = 1 / det;
  Matrix4x4 r;
  // Upper 3 x 3 by cofactors; the translation is then -R⁻¹ t.
  r.at(0, 0) = (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) * inv;
  r.at(0, 1) = (m.at(0, 2) * m.at(2, 1) - m.at(0, 1) * m.at(2, 2)) * inv;
  r.at(0, 2) = (m.at(0, 1) * m.at(1, 2) - m.at(0, 2) * m.at(1, 1)) * inv;
  r.at(1, 0) = (m.at(1, 2) * m.at(2, 0) - m.at(1, 0) * m.at(2, 2)) * inv;
  r.at(1, 1) = (m.at(0, 0) * m.at(2, 2) - m.at(0, 2) * m.at(2, 0)) * inv;
  r.at(1, 2) = (m.at(0, 2) * m.at(1, 0) - m.at(0, 0) * m.at(1, 2)) * inv;
  r.at(2, 0) = (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0)) * inv;
  r.at(2, 1) = (m.at(0, 1) * m.at(2, 0) - m.at(0, 0) * m.at(2, 1)) * inv;
  r.at(2, 2) = (m.at(0, 0) * m.at(1, 1) - m.at(0, 1) * m.at(1, 0)) * inv;
  // This needs the finished 3 x 3 part of r. For a scale of 2 with translation x = 4, r.at(0, 0)
  // is 0.5 and the new translation is -(0.5 * 4) = -2.
  for (int row = 0; row < 3; ++row)
    r.at(row, 3) =
        -(r.at(row, 0) * m.at(0, 3) + r.at(row, 1) * m.at(1, 3) + r.at(row, 2) * m.at(2, 3));
  return r;
}

// The inverse transpose keeps normals perpendicular under uneven scaling. The nine floats are
// stored column by column.
std::array<float, 9> Affine::NormalMatrix(const Matrix4x4& m) {
  Matrix4x4 inv = Inverse(m);
  std::array<float, 9> n{};
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) n[c * 3 + row] = inv.at(c, row);  // transposed
  return n;
}
