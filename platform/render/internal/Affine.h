// Helpers for the affine matrices of transforms (rotation, scale and translation, no
// projection), shared by mesh combining and drawing.
#pragma once

#include <array>

#include "platform/math/Matrix4x4.h"

struct Affine {
  // The inverse of an affine matrix; a singular one (a zero scale) gives the identity.
  static Matrix4x4 Inverse(const Matrix4x4& m);
  // The matrix that carries normals: the inverse transpose of the upper 3 x 3, column-major.
  static std::array<float, 9> NormalMatrix(const Matrix4x4& m);
  static float Determinant3(const Matrix4x4& m);
};
