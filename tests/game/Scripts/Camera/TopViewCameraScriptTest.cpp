/*
 * Checks a camera that hangs over a target object, looks straight down and turns with the target's
 * yaw, and one that has no target and so must not move.
 */
#include <gtest/gtest.h>

#include "Scripts/Camera/TopViewCameraScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

TEST_F(WhaleFixture, TopViewHangsAboveTheTargetLookingDownAndTurnsWithIt) {
  GameObject *com = nullptr, *camera = nullptr;
  world.Build([&] {
    GameObject* car = world.CreateObject("Car");
    car->tag = "Car";
    com = world.CreateObject("COM", &car->transform());
    com->transform().localPosition = {2, 1, -4};
    com->transform().SetEulerAngles({0, 30, 0});
    camera = world.CreateObject("Top Camera");
    camera->AddComponent<TopViewCameraScript>()->distance = 15;
  });
  for (float yaw : {30.0f, 250.0f}) {
    com->transform().SetEulerAngles({0, yaw, 0});
    Frame();
    Transform& t = camera->transform();
    // The car stands at the origin, so COM is at {2, 1, -4} in the world; the distance of 15 goes
    // onto y alone, giving 16.
    EXPECT_LT(Vector3::Distance(t.position(), {2, 16, -4}), 1e-4f);
    EXPECT_LT(Vector3::Distance(t.forward(), Vector3::down()), 1e-4f);
    // The top of the picture is the target's heading.
    EXPECT_LT(Vector3::Distance(t.up(), com->transform().forward()), 1e-4f) << yaw;
  }
}

TEST_F(WhaleFixture, TopViewWithoutATargetStaysPut) {
  GameObject* camera = nullptr;
  world.Build([&] {
    camera = world.CreateObject("Top Camera");
    camera->transform().localPosition = {1, 2, 3};
    camera->AddComponent<TopViewCameraScript>();
  });
  Frame(2);
  EXPECT_EQ(camera->transform().position(), (Vector3{1, 2, 3}));
}

}  // namespace
