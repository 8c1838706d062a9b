// Scalar helpers the game relies on: clamping, interpolation, angle wrapping and the two rounding
// modes (halves to even for plain rounding, halves away from zero for the "00" number format).
#pragma once

#include <cmath>

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;  // degrees times this are radians
inline constexpr float Rad2Deg = 57.29578f;    // radians times this are degrees

// `v` held within [lo, hi] (for lo <= hi); a NaN comes back as it went in.
constexpr float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
// `v` held within [0, 1].
constexpr float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}
// From a (t = 0) to b (t = 1) in a straight line. `t` is clamped to [0, 1] first, so the result
// never passes either end: Lerp(0, 10, 1.5) is 10.
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

// t wrapped into [0, length] for a positive length: t - floor(t / length) * length, clamped
// against float round-off (so a result of exactly `length` is possible).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Shortest signed difference from a to b in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

// Nearest whole number, halves to the even neighbour (9.5 and 10.5 both give 10).
inline double RoundHalfEven(double v) {
  return std::nearbyint(v);
}
// Nearest whole number, halves away from zero (2.5 gives 3, -2.5 gives -3).
inline double RoundHalfAway(double v) {
  return std::round(v);
}
// Nearest whole number as an int, halves to even; `v` must lie within the int range.
inline int RoundToInt(float v) {
  return static_cast<int>(RoundHalfEven(v));
}

}  // namespace Mathf
