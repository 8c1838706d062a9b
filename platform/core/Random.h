// Seeded uniform random numbers; the same seed gives the same sequence on every run, which keeps
// headless runs reproducible.
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

class Random {
 public:
  explicit Random(uint64_t seed = 1) { InitState(seed); }
  void InitState(uint64_t seed);

  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, max), the upper end excluded; returns min when max <= min.
  int Range(int min, int max);
  // Uniform in [0, 1].
  float value();
  // A point uniformly distributed inside the sphere of radius 1.
  Vector3 insideUnitSphere();

 private:
  uint32_t Next();
  uint64_t state_ = 0;
};
