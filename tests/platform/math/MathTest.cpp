/*
 * Checks the math helpers against worked values: Euler angles turned into quaternions and back,
 * the order in which rotations combine, two ways of rounding halves, numbers written as text, and
 * angles wrapped into a turn. Most rotation results are compared within a small tolerance, while
 * rounding and text must match exactly.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/NumberFormat.h"
#include "platform/math/Quaternion.h"

namespace {

// Compares angles as directions, so 0 and 360 are equal: 359.9995 against 0 differs by almost a
// full turn, and the second test accepts it.
void ExpectEuler(Vector3 actual, Vector3 expected) {
  auto near = [](float a, float b) {
    float d = std::fabs(a - b);
    return d < 1e-3f || std::fabs(d - 360) < 1e-3f;
  };
  EXPECT_TRUE(near(actual.x, expected.x) && near(actual.y, expected.y) &&
              near(actual.z, expected.z))
      << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(EulerTest, RoundTripsReadBackInZeroTo360) {
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f, 330.0f}) {
    ExpectEuler(Quaternion::Euler(0, a, 0).eulerAngles(), {0, a, 0});
    ExpectEuler(Quaternion::Euler(0, 0, a).eulerAngles(), {0, 0, a});
  }
  // These pitches all lie within 90 degrees of level (280 is -80 and 335 is -25), where the angles
  // read back as they were given.
  for (float p : {0.0f, 30.0f, 80.0f, 280.0f, 335.0f})
    ExpectEuler(Quaternion::Euler(p, 120, 20).eulerAngles(), {p, 120, 20});
  // A pitch past the vertical reads back as the same orientation seen the other way round.
  ExpectEuler(Quaternion::Euler(200, 0, 0).eulerAngles(), {340, 180, 180});
  ExpectEuler(Quaternion::Euler(-25, 0, 0).eulerAngles(), {335, 0, 0});
}

TEST(EulerTest, ConventionYawFacesSinCosAndPitchTipsTheNoseDown) {
  // A yaw of 90 turns forward from +z to +x: sin 90 is 1 and cos 90 is 0.
  Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  Vector3 down = Quaternion::Euler(90, 0, 0) * Vector3::forward();
  EXPECT_NEAR(down.y, -1, 1e-5);
  // Roll is applied first, yaw last.
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // The rightmost factor acts on a vector first, so this reads from the bottom up: roll 30, pitch
  // 10, yaw 20.
  Quaternion composed = Quaternion::AngleAxis(20, Vector3::up()) *
                        Quaternion::AngleAxis(10, Vector3::right()) *
                        Quaternion::AngleAxis(30, Vector3::forward());
  // A quaternion and its negative are the same rotation, so a dot product of -1 is as good as 1.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(q, composed)), 1, 1e-6);
}

TEST(QuaternionTest, LookRotationAndLerp) {
  Quaternion q = Quaternion::LookRotation({1, 0, 1});
  EXPECT_NEAR(q.eulerAngles().y, 45, 1e-3);
  Quaternion mid = Quaternion::Lerp(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(mid.eulerAngles().y, 45, 1e-3);
  // The fraction is held to at most 1: a value of 2 stops at 90 and does not run on to 180.
  EXPECT_NEAR(
      Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2).eulerAngles().y, 90,
      1e-3);
}

TEST(RoundingTest, HalvesToEvenAndAwayFromZero) {
  struct Row {
    double in, even, away;
  };
  // 10.5 separates the two rules, giving 10 to even and 11 away from zero; -2.5 does so below
  // zero, with -2 and -3.
  for (Row r : {Row{9.5, 10, 10}, Row{10.5, 10, 11}, Row{0.5, 0, 1}, Row{-2.5, -2, -3},
                Row{2.4, 2, 2}, Row{59.6, 60, 60}}) {
    EXPECT_EQ(Mathf::RoundHalfEven(r.in), r.even) << r.in;
    EXPECT_EQ(Mathf::RoundHalfAway(r.in), r.away) << r.in;
  }
}

TEST(NumberFormatTest, TwoDigitsAndThousands) {
  EXPECT_EQ(NumberFormat::TwoDigits(0), "00");
  EXPECT_EQ(NumberFormat::TwoDigits(5), "05");
  EXPECT_EQ(NumberFormat::TwoDigits(59.6), "60");
  // Halves round away from zero here; rounding to even would give "02".
  EXPECT_EQ(NumberFormat::TwoDigits(2.5), "03");
  EXPECT_EQ(NumberFormat::TwoDigits(123), "123");
  // The sign is not counted among the two digits.
  EXPECT_EQ(NumberFormat::TwoDigits(-3), "-03");
  EXPECT_EQ(NumberFormat::Thousands(0), "0");
  EXPECT_EQ(NumberFormat::Thousands(999), "999");
  EXPECT_EQ(NumberFormat::Thousands(1000), "1,000");
  EXPECT_EQ(NumberFormat::Thousands(10000000), "10,000,000");
  EXPECT_EQ(NumberFormat::Thousands(-1500.5), "-1,501");
}

// Thousands are grouped as the player's locale writes them, however the system spells the
// locale; a locale not known (or none) groups with ",".
TEST(NumberFormatTest, ThousandsAreGroupedTheWayTheLocaleWritesThem) {
  struct Row {
    const char* locale;
    double value;
    const char* text;
  };
  // Case, "_" for "-" and an ending such as ".UTF-8" make no difference, but the region can: es-MX
  // groups with a comma and es-ES with a point.
  for (const Row& r : {
           Row{"en-US", 2800, "2,800"},
           Row{"en", 1234567, "1,234,567"},
           Row{"de-DE", 2800, "2.800"},
           Row{"de_DE.UTF-8", -1234567, "-1.234.567"},
           Row{"DE", 2800, "2.800"},
           Row{"de-CH", 2800, "2\u2019800"},
           Row{"fr-FR", 2800, "2\u202F800"},
           Row{"fr_CA", 1940, "1\u202F940"},
           Row{"ru_RU", 1234567, "1\u00A0234\u00A0567"},
           Row{"es-MX", 2800, "2,800"},
           Row{"es-ES", 2800, "2.800"},
           Row{"de", 999, "999"},
           Row{"tlh", 2800, "2,800"},
           Row{"C", 2800, "2,800"},
           Row{"", 2800, "2,800"},
       })
    EXPECT_EQ(NumberFormat::Thousands(r.value, r.locale), r.text) << r.locale;
}

TEST(MathfTest, RepeatAndDeltaAngle) {
  // The result stays in the range from 0 up to 360 even for negative input, where a plain
  // remainder would give -20.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-20, 360), 340);
  EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
  // The shorter way round, with its sign: 10 - 350 is -340, which is the same turn as +20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
}

}  // namespace
