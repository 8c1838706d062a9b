/*
 * Drives the player whale through 60 fps frames with queued keys, touches and gamepad states, then
 * reads back the controller's fields, the body's velocity, the Swim flag and the pose.
 * WhaleControl supplies a scene with on-screen controls and a probe counting countdown messages;
 * WhaleFrozen reuses it for both level endings, while WhaleSkin builds a smaller scene for
 * textures, materials and scale. Queued input is seen when a frame runs, so frames stand between
 * an input and its check. Choices kept outside the scene, such as the selected whale, are set
 * before the frame that should read them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameState/PrefKeys.h"
#include "Whale/WhaleInputController.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/game/WhaleFixture.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(WhaleClampAngle, KeepsThePitchWithinTwentyFiveDegreesRoundTheCircle) {
  struct Case {
    float angle, expected;
  };
  // Results lie in 0 to 360, so limits of -25 and 25 allow 0 to 25 and 335 to 360. Whole turns
  // drop out first: 760 is 40, which clamps to 25, and -200 is 160, which clamps to 335. Outside
  // the limits the result flips from 25 to 335 at 155, not at 180.
  const Case cases[] = {
      {0, 0},     {10, 10},   {24.9f, 24.9f}, {25, 25},   {40, 25},    {154, 25},
      {155, 335}, {180, 335}, {200, 335},     {335, 335}, {340, 340},  {359, 359},
      {-10, 350}, {-40, 335}, {370, 10},      {760, 25},  {-200, 335},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(WhaleInputController::ClampAngle(c.angle, -25, 25), c.expected, 1e-3f) << c.angle;
  // Other limits, both passing through 0 and not.
  EXPECT_NEAR(WhaleInputController::ClampAngle(100, 10, 80), 80, 1e-3f);
  // With both limits above 0 the allowed range does not wrap, so 5 rises to 10 instead of turning
  // into an angle near 360.
  EXPECT_NEAR(WhaleInputController::ClampAngle(5, 10, 80), 10, 1e-3f);
  EXPECT_NEAR(WhaleInputController::ClampAngle(45, 10, 80), 45, 1e-3f);
}

struct WhaleControl : WhaleFixture {
  WhaleRig whale;
  Controls controls;
  GameObject* timeObject = nullptr;
  TimerProbe* timer = nullptr;

  // The turn rate is in degrees per second and the move speed in units per second. Tests that
  // watch pitch pass a turn rate of 0 so that holding the joystick sideways cannot change the
  // heading.
  void Build(Vector3 position = {}, float yaw = 0, float rotationSpeed = 2, float moveSpeed = 3) {
    world.Build([&] {
      whale = MakeWhale(position, yaw);
      whale.controller->rotationSpeed = rotationSpeed;
      whale.controller->moveSpeed = moveSpeed;
      controls = MakeControls(whale.controller);
      timeObject = world.CreateObject("Time");
      timer = timeObject->AddComponent<TimerProbe>();
    });
  }
  Transform& whaleTransform() { return whale.object->transform(); }
  Vector3 euler() { return whaleTransform().eulerAngles(); }
  bool swimming() { return whale.animator->GetBool("Swim"); }
  // The frame between press and release lets the controls see the key down before it goes up
  // again.
  void Tap(const std::string& key) {
    Hold(key);
    Frame();
    Unhold(key);
    Frame();
  }
};

TEST_F(WhaleControl, FullDeflectionTurnsAtTheTurnRate) {
  Build({}, 0, 30);
  Hold("right");
  Frame(60);  // one second at full deflection
  EXPECT_TRUE(SameAngle(30, euler().y, 0.05f));
  Unhold("right");
  Hold("left");
  // Half a second the other way at 30 degrees per second takes 15 off the 30 already turned.
  Frame(30);
  EXPECT_TRUE(SameAngle(15, euler().y, 0.1f));
}

TEST_F(WhaleControl, PitchIsLimitedAndRollResetWhileTheJoystickIsHeld) {
  struct Case {
    float pitch, expected;
  };
  const Case cases[] = {{40, 25}, {10, 10}, {-10, 350}, {-40, 335}};
  Build({}, 50, 0);
  Hold("right");  // holds the joystick; a turn rate of 0 keeps the heading
  Frame();
  for (const Case& c : cases) {
    // Every case starts with a roll of 30, so a result of 0 shows that the roll was removed in the
    // single frame that follows.
    whaleTransform().SetEulerAngles({c.pitch, 50, 30});
    Frame();
    Vector3 e = euler();
    EXPECT_TRUE(SameAngle(c.expected, e.x)) << c.pitch;
    EXPECT_TRUE(SameAngle(50, e.y)) << c.pitch;
    EXPECT_TRUE(SameAngle(0, e.z)) << c.pitch;
  }
  // Held, the pitch is only limited: it stays where it is.
  whaleTransform().SetEulerAngles({20, 50, 0});
  // A second of levelling would bring 20 degrees down to almost 0, so an unchanged pitch proves
  // that levelling is off while the joystick is held.
  Frame(60);
  EXPECT_TRUE(SameAngle(20, euler().x, 0.05f));
}

TEST_F(WhaleControl, LevelsOutWithNoFingerOnTheJoystick) {
  Build({}, 50, 0);
  whaleTransform().SetEulerAngles({20, 50, 0});
  Frame();
  // One frame moves a sixth of the way towards level (frame time × 10).
  Quaternion expected =
      Quaternion::Lerp(Quaternion::Euler(20, 50, 0), Quaternion::Euler(0, 50, 0), kDt * 10);
  EXPECT_LT(Quaternion::Angle(expected, whaleTransform().rotation()), 0.05f);
  // A sixth of 20 is about 3.3, which leaves roughly 16.7. The bound of 18 catches a whale that
  // has not begun to level, whatever the quaternion comparison says.
  EXPECT_LT(euler().x, 18);
  Frame(60);
  EXPECT_TRUE(SameAngle(0, euler().x, 0.05f));
  EXPECT_TRUE(SameAngle(50, euler().y, 0.05f));
}

TEST_F(WhaleControl, VelocityComesFromForwardDriveAndTheVerticalAxis) {
  Build({}, 90);  // facing +x
  Hold("space");  // the move button
  Hold("up");     // the joystick full up
  Frame(30);
  EXPECT_TRUE(whale.controller->isMovePressed);
  EXPECT_FLOAT_EQ(whale.controller->moveValue, 1);
  EXPECT_TRUE(swimming());
  // Forward drive and rise are not scaled down together: each axis keeps its full 3, so the
  // combined speed is about 4.24.
  Vector3 v = whale.body->velocity();
  EXPECT_NEAR(v.x, 3, 1e-3f);
  EXPECT_NEAR(v.y, 3, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f);
  // Half a second of 0.02 s physics steps at 3 units/s along x and up.
  Vector3 p = whaleTransform().position();
  // The tolerance is a little more than one physics step, 0.02 s × 3 = 0.06 units, because 30
  // frames need not end exactly on a step.
  EXPECT_NEAR(p.x, 1.5f, 0.07f);
  EXPECT_NEAR(p.y, 1.5f, 0.07f);
  EXPECT_NEAR(p.z, 0, 1e-3f);

  // Letting go stops the whale dead.
  Unhold("space");
  Unhold("up");
  // A frame lasts 0.0167 s, less than a 0.02 s physics step, so a single frame could pass without
  // one; two frames cannot.
  Frame(2);
  EXPECT_FALSE(swimming());
  EXPECT_FLOAT_EQ(whale.controller->moveValue, 0);
  Vector3 stopped = whaleTransform().position();
  Frame(30);
  EXPECT_LT(Vector3::Distance(stopped, whaleTransform().position()), 1e-3f);
}

TEST_F(WhaleControl, KeyboardForwardSwimsOnlyAtFullDeflection) {
  Build({}, 0);
  Hold("w");
  // Five frames give 5 / 60 × 3.4 = 0.28, between the two bounds below. After 15 more the ramp
  // would reach 1.13 and is held at 1, the value at which Swim turns on.
  Frame(5);  // the engine's axis ramps up at 3.4 per second
  EXPECT_GT(whale.controller->moveValue, 0.2f);
  EXPECT_LT(whale.controller->moveValue, 1);
  EXPECT_FALSE(swimming());
  Frame(15);
  EXPECT_FLOAT_EQ(whale.controller->moveValue, 1);
  EXPECT_TRUE(swimming());
  Frame();
  EXPECT_NEAR(whale.body->velocity().z, 3, 1e-3f);
  Unhold("w");
  Frame(2);
  EXPECT_LT(whale.controller->moveValue, 1);
  EXPECT_FALSE(swimming());
}

// The parameter picks the ending: true sets isLevelComplete and false sets isLevelFail. Both must
// freeze the whale in the same way.
struct WhaleFrozen : WhaleControl, ::testing::WithParamInterface<bool> {};

TEST_P(WhaleFrozen, OnceTheLevelEndsInputNoLongerMovesItWhileAPressStillSetsSwim) {
  Build({}, 0);
  (GetParam() ? Constansts::isLevelComplete : Constansts::isLevelFail) = true;
  Frame();
  EXPECT_TRUE(whale.body->isKinematic);
  Vector3 before = whaleTransform().position();
  Hold("space");
  Hold("up");
  Hold("right");
  Frame(30);
  // Swim and moveValue still follow the button after the end; it is the kinematic body and the
  // unchanged pose that show the whale is frozen.
  EXPECT_TRUE(swimming());
  EXPECT_FLOAT_EQ(whale.controller->moveValue, 1);
  EXPECT_LT(Vector3::Distance(before, whaleTransform().position()), 1e-4f);
  EXPECT_TRUE(SameAngle(0, euler().y));
  Unhold("space");
  Frame(2);
  EXPECT_FALSE(swimming());
  EXPECT_FLOAT_EQ(whale.controller->moveValue, 0);
  EXPECT_TRUE(whale.body->isKinematic);
}

INSTANTIATE_TEST_SUITE_P(CompleteOrFail, WhaleFrozen, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Complete" : "Fail"; });

TEST_F(WhaleControl, FirstPressStartsTheCountdownOnce) {
  Build();
  Tap("space");
  Tap("space");
  // The third press arrives as a touch on the button instead of its hold key, and it must not
  // restart the countdown either.
  input.QueuePointerDown(0, controls.moveButtonCentre);
  Frame();
  input.QueuePointerUp(0, controls.moveButtonCentre);
  Frame();
  EXPECT_EQ(timer->started, 1);
  EXPECT_TRUE(whale.controller->isTimerStarted);
}

TEST_F(WhaleControl, SwimmingWithTheKeyboardStartsTheCountdownToo) {
  Build();
  Hold("s");  // backwards is not a swim
  Frame(10);
  EXPECT_EQ(timer->started, 0);
  Unhold("s");
  Frame(10);
  Hold("w");
  // Two frames of ramp bring the axis to only about 0.11. The countdown therefore starts on a
  // partial forward value, well before the full 1 that Swim waits for.
  Frame(2);
  EXPECT_EQ(timer->started, 1);
  Unhold("w");
  Frame(10);
  Tap("space");
  Hold("w");
  Frame(10);
  EXPECT_EQ(timer->started, 1);
}

TEST_F(WhaleControl, NoCountdownMessageWhenTimeIsInactive) {
  Build();
  timeObject->SetActive(false);  // free mode hides the countdown
  Tap("space");
  // The flag is set although no active object took the message. The later press therefore sends
  // nothing, even with Time active again, and the count stays 0.
  EXPECT_TRUE(whale.controller->isTimerStarted);
  timeObject->SetActive(true);
  Tap("space");
  EXPECT_EQ(timer->started, 0);
}

TEST_F(WhaleControl, TouchJoystickAndMoveButtonDriveTheWhale) {
  Build({}, 0, 30);
  // A thumb pushes the joystick past its right edge, another holds the move button.
  input.QueuePointerDown(0, controls.joystickCentre + Vector2{controls.joystickRadius / 2, 0});
  input.QueuePointerDown(1, controls.moveButtonCentre);
  Frame();
  input.QueuePointerMove(0, controls.joystickCentre + Vector2{controls.joystickRadius * 1.5f, 0});
  // The touch starts 50 pixels right of the centre and ends at 150, beyond the radius of 100;
  // moveInput.x must stop at 1 rather than reach 1.5.
  Frame(60);
  EXPECT_TRUE(input.joystickHeld());
  EXPECT_TRUE(whale.controller->isMovePressed);
  EXPECT_NEAR(whale.controller->moveInput.x, 1, 1e-3f);
  // The tolerance exceeds one frame of turning, 30 / 60 = 0.5 degrees, since the first frame had
  // the stick only half way over.
  EXPECT_TRUE(SameAngle(30, euler().y, 0.6f));
  Vector3 f = whaleTransform().forward();
  // The drive follows the heading after the turn: at 30 degrees a speed of 3 splits into about 1.5
  // along x and 2.6 along z.
  EXPECT_NEAR(whale.body->velocity().x, f.x * 3, 1e-3f);
  EXPECT_NEAR(whale.body->velocity().z, f.z * 3, 1e-3f);

  // Up on the joystick rises; lifting both thumbs stops everything.
  input.QueuePointerMove(0, controls.joystickCentre + Vector2{0, controls.joystickRadius});
  Frame();
  EXPECT_NEAR(whale.body->velocity().y, 3, 1e-3f);
  input.QueuePointerUp(0, controls.joystickCentre);
  input.QueuePointerUp(1, controls.moveButtonCentre);
  Frame(2);
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_FALSE(whale.controller->isMovePressed);
  EXPECT_FALSE(swimming());
  EXPECT_LT(whale.body->velocity().magnitude(), 1e-4f);
}

TEST_F(WhaleControl, GamepadStickAndArrowKeysFeedTheJoystickAxes) {
  Build({}, 0, 30);
  input.QueueGamepadStick({0, -1});  // stick down: dive
  Frame(2);
  EXPECT_NEAR(whale.body->velocity().y, -3, 1e-3f);
  input.QueueGamepadStick({1, 0});
  Frame(60);
  EXPECT_TRUE(SameAngle(30, euler().y, 0.6f));
  // The stick is centred first, so the dive that follows comes from the arrow key alone.
  input.QueueGamepadStick({0, 0});
  Hold("down");
  Frame(2);
  EXPECT_NEAR(whale.body->velocity().y, -3, 1e-3f);
  EXPECT_TRUE(input.joystickHeld());
  // The gamepad's A button holds the move button.
  Hold("gamepad a");
  Frame();
  EXPECT_TRUE(whale.controller->isMovePressed);
  EXPECT_TRUE(swimming());
  Unhold("gamepad a");
  Frame(2);
  EXPECT_FALSE(whale.controller->isMovePressed);
}

// The player's steering setting scales the turn rate for every source of the joystick axes
// (normal is the whale's own rate), and the inverted setting makes up dive; both are read when
// the level starts and again when the controls dialog says they changed. Out of range reads as
// the default.
TEST_F(WhaleControl, StoredSteeringScalesTheTurnRateAndInvertedUpDives) {
  struct Case {
    int steering;
    bool gamepad;
    float degreesPerSecond;
  };
  // The rates are 0.6, 1 and 1.5 times the whale's 30 degrees per second. A stored 7 is out of
  // range and gives the same 30 as setting 1.
  const Case cases[] = {
      {0, false, 18}, {1, false, 30}, {2, false, 45}, {2, true, 45}, {7, false, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steering);
    // Stored before Build, because the whale reads the setting when it starts.
    world.Get<Prefs>().SetInt(PrefKeys::Steering, c.steering);
    Build({}, 0, 30);
    Frame();
    if (c.gamepad)
      input.QueueGamepadStick({1, 0});
    else
      Hold("right");
    Frame(60);
    EXPECT_TRUE(SameAngle(c.degreesPerSecond, euler().y, 0.8f)) << euler().y;
    // Both sources are released whichever one was used, as the input belongs to the world and
    // carries over into the next case.
    input.QueueGamepadStick({0, 0});
    Unhold("right");
    // The cases share one world, so the old scene is removed before the next Build; two whales
    // would otherwise answer the same keys.
    for (GameObject* o : {whale.object, timeObject, world.Find("Canvas")}) world.Destroy(o);
    Frame();
  }

  Build({}, 0, 30);
  Hold("up");
  Frame(2);
  EXPECT_NEAR(whale.body->velocity().y, 3, 1e-3f);
  world.Get<Prefs>().SetInt(PrefKeys::InvertRise, 1);
  // "up" stays held throughout, so the change from 3 to -3 comes from reading the setting again
  // and not from new input.
  whale.object->SendMessage("ControlsChanged");
  Frame();
  EXPECT_NEAR(whale.body->velocity().y, -3, 1e-3f);
  Unhold("up");
  input.QueueGamepadStick({0, -1});  // down on the stick rises now
  Frame(2);
  EXPECT_NEAR(whale.body->velocity().y, 3, 1e-3f);
}

struct WhaleSkin : WhaleFixture {
  // The textures look alike on purpose of no check: the tests compare pointers, not pixels. The
  // fixture owns them and the controller is given plain pointers.
  std::unique_ptr<Texture2D> textures[3] = {Texture2D::Solid(Color::white()),
                                            Texture2D::Solid(Color::white()),
                                            Texture2D::Solid(Color::white())};
  Material whaleMaterial, materials[3];
  WhaleRig whale;
  SkinnedMeshRenderer* renderer = nullptr;

  // Without skins the controller still gets its material and renderer, but its texture and
  // material lists stay empty. The frame at the end lets the whale start and apply its look.
  void Build(bool withSkins) {
    world.Build([&] {
      whale = MakeWhale();
      renderer = whale.object->AddComponent<SkinnedMeshRenderer>();
      whale.controller->whaleMaterial = &whaleMaterial;
      whale.controller->meshRend = renderer;
      if (!withSkins) return;
      for (int i = 0; i < 3; ++i) {
        whale.controller->textures.push_back(textures[i].get());
        whale.controller->materials.push_back(&materials[i]);
      }
    });
    Frame();
  }
};

TEST_F(WhaleSkin, SkinMaterialAndScaleFollowTheChosenWhale) {
  const Vector3 scales[] = {{1, 1, 0.8f}, {1, 1, 0.8f}, {1, 1.1f, 0.8f}};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    // Set before Build, since the whale takes its look from this index as it starts. Only index 2
    // is also stretched, to 1.1 in height.
    Constansts::selectedWhale = index;
    Build(true);
    EXPECT_EQ(whaleMaterial.mainTexture, textures[index].get());
    EXPECT_EQ(renderer->material, &materials[index]);
    EXPECT_EQ(whale.object->transform().localScale, scales[index]);
    world.Destroy(whale.object);
    Frame();
  }
}

TEST_F(WhaleSkin, MissingSkinsAndABadIndexLeaveTheWhaleAsItIs) {
  Constansts::selectedWhale = 2;
  // This differs from the texture that index 2 would choose, so an unwanted change would show.
  whaleMaterial.mainTexture = textures[1].get();
  Build(false);  // the scene gave no textures or materials: only the scale changes
  EXPECT_EQ(whale.object->transform().localScale, (Vector3{1, 1.1f, 0.8f}));
  EXPECT_EQ(whaleMaterial.mainTexture, textures[1].get());
  EXPECT_EQ(renderer->material, nullptr);
  world.Destroy(whale.object);
  Frame();

  // Only three skins exist, so 7 has no entry. Here even the scale stays at one, unlike the case
  // above, and the log names the index.
  Constansts::selectedWhale = 7;
  Build(true);
  EXPECT_EQ(whale.object->transform().localScale, Vector3::one());
  EXPECT_EQ(whaleMaterial.mainTexture, textures[1].get());
  EXPECT_EQ(renderer->material, nullptr);
  EXPECT_TRUE(world.log.Contains("no skin for whale 7"));
}

}  // namespace
