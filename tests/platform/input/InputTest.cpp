/*
 * Feeds keys, a gamepad stick and touches to the input system and checks what a game would read
 * from it frame by frame. Events are queued first and take effect when the world runs a frame, so
 * the checks come after a call to Frame. The virtual stick has a table of cases, each setting up
 * its holders before a single frame and listing the axes and held state expected after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace {

struct InputTest : ::testing::Test {
  World world;
  // Refers to the Input that the world owns, so world has to be declared above it: members are
  // built in the order they are declared.
  Input& input = world.Get<Input>();
  void Frame() { world.Frame(1.0 / 60.0); }
};

TEST_F(InputTest, KeyDownHeldUpAcrossFramesAndATapInsideOneFrameIsStillSeen) {
  input.QueueKeyDown("escape");
  Frame();
  EXPECT_TRUE(input.GetKeyDown("escape"));
  EXPECT_TRUE(input.GetKey("escape"));
  Frame();
  EXPECT_FALSE(input.GetKeyDown("escape"));
  EXPECT_TRUE(input.GetKey("escape"));
  input.QueueKeyUp("escape");
  Frame();
  EXPECT_TRUE(input.GetKeyUp("escape"));
  EXPECT_FALSE(input.GetKey("escape"));

  input.QueueKeyDown("c");
  // Press and release are both queued before one frame. The press is reported in that frame and
  // the release waits for the next, so code that looks once a frame misses neither.
  input.QueueKeyUp("c");
  Frame();
  EXPECT_TRUE(input.GetKeyDown("c"));
  EXPECT_FALSE(input.GetKeyUp("c"));
  Frame();
  EXPECT_TRUE(input.GetKeyUp("c"));
}

TEST_F(InputTest, EngineAxesRiseAndFallSmoothlyInAboutAThirdOfASecond) {
  input.QueueKeyDown("w");
  Frame();
  EXPECT_GT(input.GetAxis("Vertical"), 0);
  EXPECT_LT(input.GetAxis("Vertical"), 0.1f);
  // With the frame above that makes 18 frames of 1/60 s, by which time the axis must have reached
  // its full 1.
  for (int i = 0; i < 17; ++i) Frame();  // 0.3 s
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
  input.QueueKeyUp("w");
  input.QueueKeyDown("a");
  Frame();
  EXPECT_LT(input.GetAxis("Vertical"), 1);
  EXPECT_LT(input.GetAxis("Horizontal"), 0);
  // After release the axis falls back gradually: still counted down in the first frame, and
  // exactly 0 after 21 frames, or 0.35 s.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1);
  EXPECT_EQ(input.GetAxis("Nothing"), 0);
}

// What holds the on-screen joystick's virtual stick, and what it then reads.
struct StickCase {
  // Also becomes the test's name in the suite below, so it must be unique and hold only letters
  // and digits.
  const char* name;
  std::function<void(Input&)> hold;  // before one frame
  float horizontal, vertical;
  bool held;
  // GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
  friend void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }
};

struct VirtualStickTest : InputTest, ::testing::WithParamInterface<StickCase> {};

TEST_P(VirtualStickTest, TakesTheLargestDeflectionOfEachAxisAndAnyHolder) {
  GetParam().hold(input);
  Frame();
  EXPECT_FLOAT_EQ(input.GetVirtualAxis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(input.GetVirtualAxis("Vertical"), GetParam().vertical);
  EXPECT_EQ(input.joystickHeld(), GetParam().held);
  EXPECT_EQ(input.GetVirtualAxis("Sideways"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualStickTest,
    ::testing::Values(StickCase{"Nothing", [](Input&) {}, 0, 0, false},
                      StickCase{"Touch",
                                [](Input& in) {
                                  in.SetVirtualStick(StickSource::Touch, {0.3f, -0.2f}, true);
                                },
                                0.3f, -0.2f, true},
                      StickCase{"TouchAndGamepadEachAxisItsLargest",
                                [](Input& in) {
                                  in.SetVirtualStick(StickSource::Touch, {0.3f, -0.2f}, true);
                                  // Each axis is decided on its own by size, whatever the sign:
                                  // -0.8 beats 0.3 across, while the touch's -0.2 beats 0.1
                                  // upward. The result mixes both sources.
                                  in.QueueGamepadStick({-0.8f, 0.1f});
                                },
                                -0.8f, -0.2f, true},
                      StickCase{"GamepadInsideTheDeadZoneIsCentred",
                                [](Input& in) {
                                  // A stick this close to the centre reads as exactly 0 and does
                                  // not count as holding the joystick.
                                  in.QueueGamepadStick({0.1f, 0.05f});
                                },
                                0, 0, false},
                      StickCase{"ArrowKeys",
                                [](Input& in) {
                                  in.QueueKeyDown("up");
                                  in.QueueKeyDown("left");
                                },
                                -1, 1, true},
                      StickCase{"OpposedArrowsHoldItCentred",
                                [](Input& in) {
                                  // The two arrows cancel to 0, yet the stick still counts as
                                  // held, so a reading of 0 does not by itself mean nobody holds
                                  // it.
                                  in.QueueKeyDown("left");
                                  in.QueueKeyDown("right");
                                },
                                0, 0, true},
                      StickCase{"ClampedToOne",
                                [](Input& in) {
                                  // Each axis is limited separately, 1.7 to 1 and -3 to -1;
                                  // limiting the vector's length would leave both short of 1.
                                  in.SetVirtualStick(StickSource::Touch, {1.7f, -3}, true);
                                },
                                1, -1, true},
                      StickCase{"KeysAndGamepadCountOnlyWhereTheJoystickCouldBeTouched",
                                [](Input& in) {
                                  in.SetKeyStickReachable(false);
                                  in.QueueKeyDown("up");
                                  in.QueueGamepadStick({0.9f, 0});
                                },
                                0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One finger's phases are spread over frames so that none is lost: Ended in the second frame,
// Began at 50,50 in the third, and only in the fourth Moved to 60,50, though all were queued
// together.
TEST_F(InputTest, ALiftAndANewPressOfTheSameFingerBetweenTwoFramesAreBothSeen) {
  input.QueuePointerDown(7, {10, 10});
  Frame();
  input.QueuePointerUp(7, {10, 10});
  input.QueuePointerDown(7, {50, 50});
  input.QueuePointerMove(7, {60, 50});
  Frame();
  EXPECT_EQ(input.FindTouch(7)->phase, TouchPhase::Ended);
  Frame();
  ASSERT_NE(input.FindTouch(7), nullptr);
  EXPECT_EQ(input.FindTouch(7)->phase, TouchPhase::Began);
  EXPECT_EQ(input.FindTouch(7)->position, (Vector2{50, 50}));  // seen where it went down
  Frame();
  EXPECT_EQ(input.FindTouch(7)->phase, TouchPhase::Moved);
  EXPECT_EQ(input.FindTouch(7)->position, (Vector2{60, 50}));
}

TEST_F(InputTest, TouchPhasesAndMovement) {
  input.QueuePointerDown(1, {100, 100});
  input.QueuePointerDown(2, {500, 300});
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Began);
  input.QueuePointerMove(1, {110, 95});
  Frame();
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
  // Movement since the previous frame: 110 - 100 is 10 and 95 - 100 is -5.
  EXPECT_EQ(input.FindTouch(1)->deltaPosition, (Vector2{10, -5}));
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
  input.QueuePointerUp(1, {110, 95});
  Frame();
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
  Frame();
  // A lifted finger can be found for the one frame that reports Ended and is gone in the next,
  // leaving only finger 2 in the count.
  EXPECT_EQ(input.FindTouch(1), nullptr);
  EXPECT_EQ(input.touchCount(), 1);
  input.QueueReleaseAll();
  Frame();
  // Releasing everything ends a touch as Canceled and not Ended, so a game can tell it from a real
  // lift.
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Canceled);
}

}  // namespace
