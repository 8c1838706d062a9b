/*
 * Checks the camera that orbits the player as fingers drag. Pointer events are queued and take
 * effect in the next Frame, where movement above the bottom fifth of the screen changes yaw `x`
 * and pitch `y`; the camera is then placed 10 units from its target, facing it. The tests start
 * from yaw 35 and pitch 25, and a pixel turns the orbit by speed × 0.02 degrees.
 */
#include <gtest/gtest.h>

#include "Scripts/Camera/CameraOrbitScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

TEST(CameraOrbitClampAngle, WrapsOnceByAFullTurnThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // A turn is added or taken off only beyond ±360, and only once: -330 is not wrapped to 30 but
  // clamped to 10, -800 becomes -440, and exactly 360 stays.
  const Case cases[] = {
      {45, 10, 80, 45},   {5, 10, 80, 10},      {95, 10, 80, 80},          {400, 10, 80, 40},
      {-330, 10, 80, 10}, {-400, -90, 90, -40}, {-800, -1000, 1000, -440}, {360, 0, 720, 360},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraOrbitScript::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

struct OrbitCamera : WhaleFixture {
  CameraOrbitScript* orbit = nullptr;
  GameObject* camera = nullptr;

  void Build(bool withCar = true) {
    world.Build([&] {
      if (withCar) {
        GameObject* car = world.CreateObject("Car");
        car->tag = "Car";
        car->transform().localPosition = {1, 2, 3};
        world.CreateObject("COM", &car->transform())->transform().localPosition = {0, 1, 0};
      }
      camera = world.CreateObject("Orbit Camera");
      orbit = camera->AddComponent<CameraOrbitScript>();
      orbit->xspeed = 10;
      orbit->yspeed = 5;
    });
    // One frame lets the camera settle before a test queues input.
    Frame();
  }
  // Finger `id` down at `from`, then moved to `to` over the next frame.
  void Drag(int id, Vector2 from, Vector2 to) {
    // The press gets a frame of its own so that the move has an earlier position to be measured
    // from. The move is only queued; the caller must run the next Frame.
    input.QueuePointerDown(id, from);
    Frame();
    input.QueuePointerMove(id, to);
  }
};

TEST_F(OrbitCamera, DragsInTheBottomFifthAreIgnored) {
  Build();
  Drag(0, {600, 100}, {700, 40});  // below 0.2 × 720 = 144
  Frame();
  EXPECT_FLOAT_EQ(orbit->x, 35);
  EXPECT_FLOAT_EQ(orbit->y, 25);
  // Row 143 is one pixel short of counting; the 100 pixels sideways would otherwise add 20
  // degrees.
  input.QueuePointerMove(0, {800, 143});
  Frame();
  EXPECT_FLOAT_EQ(orbit->x, 35);
}

TEST_F(OrbitCamera, EveryFingerAboveTheBottomFifthTurnsTheOrbitInTheSameFrame) {
  Build();
  input.QueuePointerDown(0, {100, 400});
  input.QueuePointerDown(1, {600, 144});  // the lowest row that counts
  Frame();
  input.QueuePointerMove(0, {110, 398});
  input.QueuePointerMove(1, {630, 148});
  Frame();
  // Both fingers' movements add up: 40 pixels × 0.2 turn the yaw from 35 to 43.
  EXPECT_NEAR(orbit->x, 35 + (10 + 30) * 10 * 0.02f, 1e-4f);
  // The sign is reversed for pitch: a net 2 pixels upward × 0.1 lower it from 25 to 24.8.
  EXPECT_NEAR(orbit->y, 25 - (-2 + 4) * 5 * 0.02f, 1e-4f);
}

TEST_F(OrbitCamera, PitchStaysBetweenTenAndEighty) {
  Build();
  orbit->yspeed = 10;  // 0.2° per pixel
  // Dragging down raises the pitch until it stops at 80.
  Drag(0, {640, 700}, {640, 500});
  // 200 pixels down add 40 degrees, 25 to 65; the next 200 would reach 105 and are held at 80.
  Frame();
  EXPECT_FLOAT_EQ(orbit->y, 65);
  input.QueuePointerMove(0, {640, 300});
  Frame();
  EXPECT_FLOAT_EQ(orbit->y, 80);
  // Dragging up lowers it until it stops at 10.
  input.QueuePointerMove(0, {640, 700});
  // 400 pixels up take off 80 degrees, which would give 0 but stops at 10.
  Frame();
  EXPECT_FLOAT_EQ(orbit->y, 10);
}

TEST_F(OrbitCamera, KeepsItsDistanceFacingTheTarget) {
  Build();
  Drag(0, {200, 400}, {260, 380});
  Frame();
  // The target is the COM child, not the car's own origin: {1, 2, 3} plus {0, 1, 0}.
  Vector3 target{1, 3, 3};
  Transform& t = camera->transform();
  EXPECT_NEAR(Vector3::Distance(t.position(), target), 10, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(t.forward(), (target - t.position()).normalized()), 1, 1e-5f);
  Vector3 e = t.eulerAngles();
  EXPECT_TRUE(SameAngle(orbit->y, e.x));
  EXPECT_TRUE(SameAngle(orbit->x, e.y));
  EXPECT_TRUE(SameAngle(0, e.z));
}

TEST_F(OrbitCamera, WithoutACarItDoesNothing) {
  Build(false);
  camera->transform().localPosition = {7, 7, 7};
  Drag(0, {200, 400}, {260, 380});
  Frame();
  // With no target the drag is ignored too: 60 pixels would have turned the yaw to 47.
  EXPECT_EQ(orbit->target, nullptr);
  EXPECT_FLOAT_EQ(orbit->x, 35);
  EXPECT_EQ(camera->transform().position(), (Vector3{7, 7, 7}));
}

}  // namespace
