// The real level's whale: only its mouth takes part in trigger contacts. Its solid hull (the
// whole body) must neither eat by the flank or tail nor count a passing fish a second time.
#include "platform/nav/NavMeshAgent.h"
#include "scenes/Scenes.h"
#include "tests/game/GameFixture.h"

namespace {

struct RealWhale : GameFixture {
  GameObject* whale = nullptr;

  void Load(int levelNum) {
    Constansts::levelNum = levelNum;
    world.RegisterScene("Level", BuildLevelScene);
    world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
    world.LoadSceneNow("Level");
    Seconds(0.2);  // the spawner has placed the whale
    whale = world.Find("Whale");
    ASSERT_NE(whale, nullptr);
  }
  // Where a point given in the whale's own frame is in the world.
  Vector3 OnWhale(Vector3 local) const { return whale->transform().TransformPoint(local); }
  int Coins() const { return world.FindObjectOfType<LevelScript>()->coinsCount; }
  GameObject* First(const std::string& name) const {
    GameObject* found = nullptr;
    world.VisitActive([&](GameObject& o) {
      if (o.name == name) found = &o;
      return found == nullptr;
    });
    return found;
  }
};

TEST_F(RealWhale, CoinsAreTakenByTheMouthOnly) {
  Load(2);
  GameObject* coin = First("Coin");
  ASSERT_NE(coin, nullptr);
  for (Vector3 side : {Vector3{0, 0, -3}, Vector3{1.6f, 0, 0}, Vector3{0, 1.5f, -1}}) {
    MoveTo(coin, OnWhale(side));
    Frames(2);
    EXPECT_FALSE(coin->destroyPending()) << side.x << " " << side.y << " " << side.z;
  }
  EXPECT_EQ(Coins(), 0);
  MoveTo(coin, OnWhale({0, 0, 4}));
  EXPECT_EQ(Coins(), 1);
}

TEST_F(RealWhale, AFishPastTheHeadIsSpedUpAndSlowedDownOnce) {
  Load(2);  // a coin level: the reef fish swim
  GameObject* fish = First("ReefFish");
  ASSERT_NE(fish, nullptr);
  auto* agent = fish->GetComponent<NavMeshAgent>();
  agent->SetEnabled(false);  // held in place by the test, not by its route
  const float speed = agent->speed;
  for (float x = -8; x <= 8; x += 0.5f) {
    fish->transform().SetPosition(OnWhale({x, 0, 3.8f}));
    Frames(2);
  }
  EXPECT_NEAR(agent->speed, speed * 0.6f, 1e-4f);
  // Along the flank and under the tail it is left alone.
  for (float z = 0; z >= -5; z -= 0.5f) {
    fish->transform().SetPosition(OnWhale({1.6f, 0, z}));
    Frames(2);
  }
  fish->transform().SetPosition(OnWhale({30, 0, 0}));
  Frames(2);
  EXPECT_NEAR(agent->speed, speed * 0.6f, 1e-4f);
}

}  // namespace
