/*
 * Runs a scene with a spawner frame by frame and checks that the whale is moved to the spawner's
 * position and heading only after a short delay, and that an inactive whale is left alone.
 */
#include <gtest/gtest.h>

#include "Whale/PlayerSpawnerScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

TEST_F(WhaleFixture, SpawnerPlacesTheWhaleAtItsPoseFiveHundredthsOfASecondAfterStart) {
  WhaleRig whale;
  world.Build([&] {
    whale = MakeWhale({0, 0, 0}, 0);
    GameObject* spawner = world.CreateObject("Spawner");
    spawner->transform().localPosition = {3, -4, 12};
    spawner->transform().SetEulerAngles({0, 135, 0});
    spawner->AddComponent<PlayerSpawnerScript>();
  });
  Transform& t = whale.object->transform();
  Frame(3);  // 0.05 s after the first frame has not passed yet
  EXPECT_EQ(t.position(), Vector3{});
  // Frame 3 comes 2/60 = 0.033 s after the first frame and frame 5 comes 4/60 = 0.067 s after it.
  // Frame 4 would fall right on 0.05 s, so nothing is checked there.
  Frame(2);
  EXPECT_LT(Vector3::Distance(t.position(), {3, -4, 12}), 1e-4f);
  EXPECT_TRUE(SameAngle(135, t.eulerAngles().y));
  // The whale's body takes over the new pose and stays there.
  Frame(30);
  EXPECT_LT(Vector3::Distance(t.position(), {3, -4, 12}), 1e-3f);
  EXPECT_TRUE(SameAngle(135, t.eulerAngles().y, 0.05f));
}

TEST_F(WhaleFixture, SpawnerWithoutAnActiveWhaleMovesNothing) {
  GameObject* hidden = nullptr;
  world.Build([&] {
    hidden = world.CreateObject("Whale");
    hidden->SetActive(false);
    world.CreateObject("Spawner")->transform().localPosition = {5, 5, 5};
    world.Find("Spawner")->AddComponent<PlayerSpawnerScript>();
  });
  Frame(10);
  EXPECT_EQ(hidden->transform().position(), Vector3{});
}

}  // namespace
