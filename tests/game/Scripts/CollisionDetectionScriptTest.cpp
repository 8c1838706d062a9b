#include <cmath>

#include "GameState/PrefKeys.h"
#include "platform/input/Rumble.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/game/GameFixture.h"

namespace {

struct Touches : LevelPlayScene {
  Touches() {
    Build(3, [](LevelScript&) {});
  }
};

TEST_F(Touches, AFishNamedObjectComesOutOfTheWhaleAtSixTenthsOfItsSpeed) {
  GameObject* fish = Thing("BigFish_03");  // not tagged "Fish": not prey
  auto* agent = fish->AddComponent<NavMeshAgent>();
  agent->speed = 5;
  MoveTo(fish, {0.5f, 0, 0});
  EXPECT_FLOAT_EQ(agent->speed, 6);
  MoveTo(fish, {50, 0, 0});
  EXPECT_FLOAT_EQ(agent->speed, 3);
  EXPECT_EQ(CountObjects("BigFish_03"), 1);
  EXPECT_EQ(level->fishCount, 0);
  EXPECT_FALSE(completeDialog->activeSelf());
}

// Every fish eaten and every coin taken is felt as one short pulse, while vibration is on.
TEST_F(Touches, EachBiteAndCoinIsAShortPulseAndNothingWithVibrationOff) {
  const std::vector<Rumble::Pulse>& pulses = world.Get<Rumble>().pulses();
  Eat("Fish", "Fish");
  Eat("Coin", "Coin");
  ASSERT_EQ(pulses.size(), 2u);
  for (const Rumble::Pulse& p : pulses) {
    EXPECT_EQ(p.name, "SHORT");
    EXPECT_LT(p.seconds, 0.1f);
  }
  prefs.SetInt(PrefKeys::Vibration, 0);
  Eat("Fish", "Fish");
  Eat("Coin", "Coin");
  EXPECT_EQ(pulses.size(), 2u);
  EXPECT_EQ(CountObjects("Fish"), 0);  // eaten all the same
}

TEST_F(Touches, TheChestCompletesTheLevelAtContact) {
  GameObject* chest = Thing("Chest");
  GameObject* rock = Thing("Rock");
  MoveTo(rock, Vector3::zero());
  EXPECT_FALSE(completeDialog->activeSelf());  // anything else is nothing
  MoveTo(chest, {1, 0, 0});
  EXPECT_TRUE(completeDialog->activeSelf());
  EXPECT_EQ(CountObjects("Chest"), 1);
}

TEST_F(Touches, TheBarrelIsFlungUpSpinningAndGoesTwoSecondsLater) {
  GameObject* barrel = Thing("Barrel");
  Object("Cap", barrel);
  GameObject* oil = Object("Oil", barrel);
  auto* body = barrel->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->angularDrag = 0;
  body->mass = 50;
  ObjectRef barrelRef(barrel);

  // Park it, then roll it into the whale: the frame of contact queues the throw.
  Frames(2);
  barrel->transform().SetPosition({1, 0, 0});
  for (int i = 0; i < 3 && !completeDialog->activeSelf(); ++i) Frames(1);
  ASSERT_TRUE(completeDialog->activeSelf());
  EXPECT_FALSE(oil->activeSelf());
  EXPECT_EQ(PlayCount("Barrel"), 1);  // the barrel sounds whatever the effects switch

  Frames(2);  // the next physics step applies the force for one step
  // 198000 N for 0.02 s on 50 kg.
  EXPECT_NEAR(body->velocity().y, 198000 * 0.02 / 50, 0.5);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3);
  const Vector3 spin = body->angularVelocity();
  EXPECT_GT(std::fabs(spin.x) + std::fabs(spin.z), 0.1f);  // a random torque about x and z
  EXPECT_NEAR(spin.y, 0, 1e-3);

  Seconds(1.8);
  EXPECT_TRUE(barrelRef);
  Seconds(0.25);
  EXPECT_FALSE(barrelRef);
}

TEST_F(Touches, TheNetIsLiftedSteadilyAndTheLevelCompletesAtOnce) {
  GameObject* holder = Object("Cage");
  holder->transform().localPosition = {0, -10, 0};
  GameObject* net = Thing("Net", "Untagged", {100, 0, 0}, holder);
  MoveTo(net, {0, 0, 1});
  EXPECT_TRUE(completeDialog->activeSelf());
  const Vector3 start = net->transform().localPosition;
  Seconds(2);
  const Vector3 now = net->transform().localPosition;
  // Linear at 4 units per second towards local y 420; x and z stay.
  EXPECT_NEAR(now.y - start.y, 8, 4.0f / 60 + 1e-3);
  EXPECT_EQ(now.x, start.x);
  EXPECT_EQ(now.z, start.z);
  Seconds(105);
  EXPECT_FLOAT_EQ(net->transform().localPosition.y, 420);
}

}  // namespace
