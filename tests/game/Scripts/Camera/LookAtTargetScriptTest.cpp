/*
 * Gives a look-at script a target, runs three frames and checks that the target is stored while
 * the camera keeps the position it was built with and stays unrotated.
 */
#include <gtest/gtest.h>

#include "Scripts/Camera/LookAtTargetScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

TEST_F(WhaleFixture, LookAtTargetOnlyStoresThePosition) {
  GameObject* camera = nullptr;
  LookAtTargetScript* look = nullptr;
  world.Build([&] {
    camera = world.CreateObject("Camera");
    camera->transform().localPosition = {1, 2, 3};
    look = camera->AddComponent<LookAtTargetScript>();
  });
  look->SetTargetPosition({9, 8, 7});
  Frame(3);
  EXPECT_EQ(look->targetPosition, (Vector3{9, 8, 7}));
  EXPECT_EQ(camera->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(camera->transform().eulerAngles(), Vector3{});
}

}  // namespace
