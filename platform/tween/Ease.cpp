/*
 * Clamps the time fraction and evaluates the chosen curve in closed form, keeping no state.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace {
// The usual overshoot of the back curves (about 10 % of the way).
constexpr float kBack = 1.70158f;
}  // namespace

float EaseValue(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    // The formula alone would end at 1 - 2^-10, about 0.999, so the end is returned as exactly 1.
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::InOutSine:
      return -(std::cos(Mathf::PI * t) - 1) / 2;
  }
  return t;
}
