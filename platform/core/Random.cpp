/*
 * Advances one 64-bit state per draw and shapes the 32-bit result into floats, integers and
 * points, so an extra draw shifts all later ones.
 */
#include "platform/core/Random.h"

void Random::InitState(uint64_t seed) {
  state_ = seed ^ 0x9E3779B97F4A7C15ull;
  Next();
}

uint32_t Random::Next() {
  // PCG-XSH-RR: small, fast, and the same on every compiler.
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift of 32, undefined when rot is 0, into 0.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

float Random::value() {
  return static_cast<float>(Next() / 4294967295.0);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Range(-2, 3) has span 5; remainders 0 to 4 give -2 to 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
