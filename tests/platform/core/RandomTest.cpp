/*
 * Runs two equally seeded generators in step to check repeatability, and checks the bounds of
 * their float, integer and sphere draws.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

TEST(RandomTest, RangesAndSeeds) {
  Random a(42), b(42);
  bool sawUpperInt = false, sawLowerInt = false;
  for (int i = 0; i < 20000; ++i) {
    float f = a.Range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    int n = a.Range(10, 13);
    // Matches the draw just made from a, keeping both sequences aligned for the next float
    // comparison.
    b.Range(10, 13);
    ASSERT_GE(n, 10);
    ASSERT_LT(n, 13);
    sawLowerInt |= n == 10;
    sawUpperInt |= n == 12;
    Vector3 p = a.insideUnitSphere();
    b.insideUnitSphere();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
  }
  EXPECT_TRUE(sawLowerInt && sawUpperInt);
  EXPECT_EQ(a.Range(5, 5), 5);
  Random c(43);
  EXPECT_NE(c.Range(0, 1000000), Random(42).Range(0, 1000000));
}
