// Deterministic noise for the generated content: integer hashing (no global state, the same
// numbers on every run and every platform) and smooth value noise, optionally repeating with a
// period so that textures tile without a seam.
#pragma once

#include <cstdint>

struct Noise {
  // A well-mixed 32-bit hash of a lattice point and a seed.
  static constexpr uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
  }
  // Rounds down; cheaper than std::floor where the library call is not inlined.
  static constexpr int32_t Floor(float v) {
    int32_t i = static_cast<int32_t>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
  }
  // Uniform in [0, 1) for a lattice point.
  static constexpr float Random01(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
  }
  // Smooth value noise in [0, 1]; with period > 0 it repeats every `period` units in x and y.
  static float Value(float x, float y, uint32_t seed, int period = 0) {
    int32_t x0 = Floor(x), y0 = Floor(y);
    float fx = static_cast<float>(x0), fy = static_cast<float>(y0);
    int32_t x1 = x0 + 1, y1 = y0 + 1;
    if (period > 0) {
      x0 = ((x0 % period) + period) % period;
      y0 = ((y0 % period) + period) % period;
      x1 = x0 + 1 == period ? 0 : x0 + 1;
      y1 = y0 + 1 == period ? 0 : y0 + 1;
    }
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Random01(x0, y0, seed), b = Random01(x1, y0, seed);
    float c = Random01(x0, y1, seed), d = Random01(x1, y1, seed);
    float lower = a + (b - a) * tx, upper = c + (d - c) * tx;
    return lower + (upper - lower) * ty;
  }
  // Several octaves of value noise, each twice as fine and half as strong; in [0, 1].
  static float Fractal(float x, float y, uint32_t seed, int octaves, int period = 0) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
      sum += Value(x, y, seed + static_cast<uint32_t>(i) * 101u, period) * weight;
      total += weight;
      weight *= 0.5f;
      x *= 2;
      y *= 2;
      period *= 2;
    }
    return sum / total;
  }
};
