/*
 * Compares easing curves with known values at the ends, the middle and outside the unit range, all
 * through one table of cases.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, CurvesFollowTheirStandardFormulas) {
  // The midpoints can be checked by hand: OutExpo gives 1 - 2^-5 = 0.96875, and OutBack mirrors
  // InBack, 1 - (-0.0876975) = 1.0876975. The back curves leave [0, 1] on purpose; only the time
  // is clamped.
  const EaseCase cases[] = {
      {Ease::Linear, 0, 0},
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::Linear, 1, 1},
      {Ease::OutExpo, 0, 0},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutExpo, 1, 1},
      {Ease::OutBack, 0, 0},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBack, 1, 1},
      {Ease::InBack, 0, 0},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::InBack, 1, 1},
      {Ease::InOutSine, 0, 0},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 1, 1},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      // Outside [0, 1] the time fraction is clamped.
      {Ease::OutBack, 1.5f, 1},
      {Ease::InBack, -0.5f, 0},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at t = " << c.t;
  EXPECT_EQ(EaseValue(Ease::OutExpo, 1), 1.0f);  // exactly, not 1 - 2^-10
}

}  // namespace
