// The real level's prey: around the whale fish avoid one another in full, further off at a flat
// cost each, and either way every fish keeps swimming its route at its depth.
#include <map>

#include "Whale/FishMovementScript.h"
#include "platform/nav/Navigation.h"
#include "scenes/LevelContents.h"
#include "scenes/Scenes.h"
#include "tests/game/GameFixture.h"

namespace {

TEST_F(GameFixture, EveryPreyFishPatrolsItsRouteNearTheWhaleAndFarFromIt) {
  Constansts::levelNum = 10;
  world.RegisterScene("Level", BuildLevelScene);
  world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
  world.LoadSceneNow("Level");
  for (int i = 0; i < 600 && !world.Find("OkButton"); ++i) Frames(1);
  ASSERT_TRUE(Tap("OkClicked"));
  EXPECT_EQ(world.Get<Navigation>().focus(), world.Find("Whale"));

  // How many times each fish has been sent on to its next point.
  std::map<FishMovementScript*, int> legs, last;
  for (GameObject* fish : world.FindGameObjectsWithTag("Fish")) {
    auto* patrol = fish->GetComponent<FishMovementScript>();
    last[patrol] = patrol->destPoint;
    legs[patrol] = 0;
  }
  ASSERT_EQ(legs.size(), 80u);
  for (int frame = 0; frame < 60 * 25; ++frame) {
    Frames(1);
    for (auto& [patrol, point] : last) {
      if (patrol->destPoint != point) ++legs[patrol];
      point = patrol->destPoint;
    }
  }
  for (auto& [patrol, count] : legs) {
    const Vector3 p = patrol->transform().position();
    EXPECT_GE(count, 2) << "a fish at " << p.x << ", " << p.z << " stopped patrolling";
    EXPECT_NEAR(p.y, kPreyDepth, 0.1f);
  }
}

}  // namespace
