// The interface motion effects on a headless canvas: slides in and out with their guards, the
// wiggle bursts' timetable, bobbing that never drifts, steady turning, and held-button motion
// driven through pointer presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Scripts/AnimationScript.h"
#include "Scripts/ButtonAnimationScript.h"
#include "Scripts/ButtonsMovement.h"
#include "Scripts/FloatScript.h"
#include "Scripts/RotateScript.h"
#include "platform/ui/PointerEvents.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An angle read back in [0, 360) as a signed one in (-180, 180].
float Signed(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}

struct MotionEffects : GameFixture {
  // Frames until `done` holds, at most `limit`; -1 when it never did.
  template <class F>
  int FramesUntil(F&& done, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      Frames(1);
      if (done()) return n;
    }
    return -1;
  }
};

// ---- AnimationScript: the main menu's sound and music toggles

struct Toggle : MotionEffects {
  GameObject* toggle = nullptr;
  AnimationScript* slide = nullptr;
  void Build(float time, float delay) {
    world.Build([&] {
      toggle = Panel("SfxButton", nullptr, {0, -300}, {80, 80}, false);
      slide = toggle->AddComponent<AnimationScript>();
      slide->InPosY = 0;
      slide->OutPosY = -300;
      slide->time = time;
      slide->delay = delay;
    });
  }
  float y() const { return toggle->transform().localPosition.y; }
};

TEST_F(Toggle, SlidesInOnEveryActivationAndOutOnRequestThenSwitchesItselfOff) {
  Build(0.5f, 0.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(y(), -300);  // nothing moves while it is off
  toggle->SetActive(true);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(y(), -300);  // the delay
  Seconds(0.52);
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(toggle->transform().localPosition.x, 0);

  toggle->SendMessage("AnimateOut");
  // Off `time` - 0.15 s later, before the slide (delay included) is over.
  EXPECT_NEAR(FramesUntil([&] { return !toggle->activeSelf(); }) * kFrame, 0.35, kFrame + 1e-6);
  EXPECT_GT(y(), -300);

  // Switched on again, it slides back in from wherever it stopped.
  toggle->SetActive(true);
  Seconds(0.75);
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_TRUE(toggle->activeSelf());
}

TEST_F(Toggle, ARequestDuringASlideIsIgnored) {
  Build(0.5f, 0.2f);
  toggle->SetActive(true);
  Seconds(0.3);
  toggle->SendMessage("AnimateOut");  // still sliding in
  Seconds(1);
  EXPECT_TRUE(toggle->activeSelf());
  EXPECT_FLOAT_EQ(y(), 0);

  toggle->SendMessage("AnimateOut");
  Seconds(0.2);
  toggle->SendMessage("AnimateOut");  // again while sliding out: the first one's timing holds
  toggle->SendMessage("AnimateIn");
  EXPECT_NEAR(FramesUntil([&] { return !toggle->activeSelf(); }) * kFrame + 0.2, 0.35,
              kFrame + 1e-6);
}

TEST_F(Toggle, ASlideShorterThanTheMarginSwitchesOffOnTheNextFrame) {
  Build(0.1f, 0);
  toggle->SetActive(true);
  Seconds(0.5);
  toggle->SendMessage("AnimateOut");
  Frames(1);
  EXPECT_FALSE(toggle->activeSelf());
}

// ---- ButtonAnimationScript: the play button's wiggles

TEST_F(MotionEffects, TheButtonWigglesInBurstsOfThreeSeparatedByItsDelay) {
  GameObject* play = nullptr;
  world.Build([&] {
    play = Panel("PlayButton", nullptr, {0, 0}, {300, 100});
    play->AddComponent<ButtonAnimationScript>()->delay = 2;
  });
  Frames(1);
  const double start = world.time.time;
  std::vector<double> wiggles;
  float previous = 0, biggest = 1;
  bool swollenAtRest = false;
  for (int i = 0; i < 8 * 60; ++i) {
    Frames(1);
    const double t = world.time.time - start;
    const float angle = Signed(play->transform().eulerAngles().z);
    const float scale = play->transform().localScale.x;
    // A wiggle begins where the angle leaves 0 towards -3.5°.
    if (previous >= 0 && angle < 0) wiggles.push_back(t - kFrame);
    previous = angle;
    biggest = std::max(biggest, scale);
    if ((t > 4.0 && t < 5.2) || t < 2.0) swollenAtRest |= scale != 1 || angle != 0;
    EXPECT_GE(angle, -3.5f - 1e-3f);
    EXPECT_LE(angle, 3.5f + 1e-3f);
  }
  const std::vector<double> expected{2.0, 2.6, 3.2, 5.2, 5.8, 6.4};
  ASSERT_EQ(wiggles.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(wiggles[i], expected[i], kFrame + 1e-6);
  EXPECT_FLOAT_EQ(biggest, 1.05f);
  EXPECT_FALSE(swollenAtRest);
}

// ---- FloatScript: a bobbing title

TEST_F(MotionEffects, ATitleBobsTenUnitsAndRestsBetweenBobsWithoutDrifting) {
  GameObject* title = nullptr;
  world.Build([&] {
    title = Panel("Title", nullptr, {0, 200}, {600, 120});
    title->AddComponent<FloatScript>();
  });
  auto* rect = title->GetComponent<RectTransform>();
  const float rest = rect->anchoredPosition().y;
  float highest = rest, lowest = rest;
  int bobs = 0, restFrames = 0;
  std::vector<int> rests;
  for (int i = 0; i < 60 * 60; ++i) {
    Frames(1);
    const float y = rect->anchoredPosition().y;
    highest = std::max(highest, y);
    lowest = std::min(lowest, y);
    if (y == rest) {
      ++restFrames;
    } else if (restFrames > 0) {
      if (bobs > 0) rests.push_back(restFrames);
      ++bobs;
      restFrames = 0;
    }
  }
  EXPECT_NEAR(highest, rest + 10, 0.01f);
  EXPECT_EQ(lowest, rest);  // never below the rest height
  // A bob is 2 s and a rest 0.1 to 0.6 s: a minute holds 23 to 28 of them.
  EXPECT_GE(bobs, 23);
  EXPECT_LE(bobs, 28);
  for (int frames : rests) {
    EXPECT_GE(frames * kFrame, 0.1 - 1e-6);
    EXPECT_LE(frames * kFrame, 0.6 + 2 * kFrame);
  }
  EXPECT_EQ(rect->anchoredPosition().x, 0);
}

// ---- RotateScript

TEST_F(MotionEffects, TurningFollowsTheSwitchAndResumesFromWhereItStopped) {
  GameObject* car = nullptr;
  world.Build([&] {
    car = Object("Car");
    car->AddComponent<RotateScript>()->speed = 90;
  });
  Seconds(1);
  EXPECT_FLOAT_EQ(car->transform().eulerAngles().y, 0);  // off at first
  car->SendMessage("RotateCar", true);
  Seconds(1);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90, 2);
  car->SendMessage("RotateCar", false);
  const float stopped = car->transform().eulerAngles().y;
  Seconds(1);
  EXPECT_FLOAT_EQ(car->transform().eulerAngles().y, stopped);
  car->SendMessage("RotateCar", true);
  Seconds(0.5);
  EXPECT_NEAR(car->transform().eulerAngles().y, stopped + 45, 2);
}

// ---- ButtonsMovement, pressed through the pointer like on-screen buttons

struct HeldButtons : MotionEffects {
  GameObject* car = nullptr;
  std::map<std::string, Vector2> buttons;  // screen centres

  void Build() {
    world.Build([&] {
      car = Object("Car");
      car->transform().SetEulerAngles({0, 90, 0});  // forward is world +x
      auto* movement = car->AddComponent<ButtonsMovement>();
      float x = -450;
      for (const char* name : {"Forward", "Reverse", "Right", "Left"}) {
        GameObject* b = Panel(name, nullptr, {x, -250}, {120, 120});
        auto* events = b->AddComponent<PointerEvents>();
        events->onPointerDown.AddListener(movement, std::string(name) + "ButtonPressed");
        events->onPointerUp.AddListener(movement, std::string(name) + "ButtonReleased");
        buttons[name] = {640 + x, 360 - 250};
        x += 300;
      }
    });
    Frames(1);
  }
  void Down(int finger, const std::string& button) {
    input.QueuePointerDown(finger, buttons[button]);
    Frames(1);
  }
  void Up(int finger, const std::string& button) {
    input.QueuePointerUp(finger, buttons[button]);
    Frames(1);
  }
  Vector3 Step() {
    Vector3 before = car->transform().position();
    Frames(1);
    return car->transform().position() - before;
  }
};

TEST_F(HeldButtons, HeldButtonsMoveAndTurnByTheirStepEveryFrame) {
  Build();
  Down(0, "Forward");
  Vector3 step = Step();
  EXPECT_NEAR(step.x, 0.1f, 1e-5f);
  EXPECT_NEAR(step.z, 0, 1e-5f);
  Up(0, "Forward");
  EXPECT_NEAR(Step().magnitude(), 0, 1e-6f);

  Down(0, "Reverse");
  EXPECT_NEAR(Step().x, -0.1f, 1e-5f);
  Up(0, "Reverse");

  const float yaw = car->transform().eulerAngles().y;
  Down(0, "Left");
  Frames(10);
  Up(0, "Left");
  EXPECT_NEAR(car->transform().eulerAngles().y, yaw - 1.1f, 1e-3f);  // 11 frames held
  Down(0, "Right");
  Up(0, "Right");
  EXPECT_NEAR(car->transform().eulerAngles().y, yaw - 1.0f, 1e-3f);
}

TEST_F(HeldButtons, ReleasingReverseStopsAForwardMoveThatIsStillHeld) {
  Build();
  Down(0, "Forward");
  Down(1, "Reverse");
  Up(1, "Reverse");
  EXPECT_NEAR(Step().magnitude(), 0, 1e-6f);  // forward is still held
}

}  // namespace
