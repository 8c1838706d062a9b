// The scenery behind the menus: the whale's switch to floating, fish legs between their two
// waypoint sets (headings, the waypoint drawn, the fish's own depth) and a group of meshes
// merged into one drawn object.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Scripts/MMFishAnimScript.h"
#include "Scripts/MMWhaleAnimationScript.h"
#include "Scripts/MeshCombineScript.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tests/game/GameFixture.h"

namespace {

struct MenuScenery : GameFixture {};

TEST_F(MenuScenery, TheSceneryWhaleStartsFloatingAfterFiveAndAQuarterSeconds) {
  Animator* animator = nullptr;
  world.Build([&] {
    GameObject* whale = Object("Whale");
    animator = whale->AddComponent<Animator>();
    whale->AddComponent<MMWhaleAnimationScript>();
  });
  Frames(1);
  Seconds(5.2);
  EXPECT_FALSE(animator->GetBool("Float"));
  Seconds(0.1);
  EXPECT_TRUE(animator->GetBool("Float"));
  Seconds(10);
  EXPECT_TRUE(animator->GetBool("Float"));
}

// ---- fish

struct SceneryFish : GameFixture {
  GameObject* fish = nullptr;
  GameObject *right = nullptr, *left = nullptr;

  // Waypoints: the right-hand set at x 20..24, the left-hand one at x -20..-24, at depths far
  // from the fish's own (z = 5).
  void Build(float heading, int rightCount = 3, int leftCount = 3) {
    world.Build([&] {
      right = Object("PathRight");
      left = Object("PathLeft");
      for (int i = 0; i < rightCount; ++i)
        Object("Waypoint", right)->transform().localPosition = {20.0f + 2 * i, 1.0f * i, -30};
      for (int i = 0; i < leftCount; ++i)
        Object("Waypoint", left)->transform().localPosition = {-20.0f - 2 * i, -1.0f * i, 40};
      fish = Object("Fish");
      fish->transform().localPosition = {0, 0, 5};
      fish->transform().SetEulerAngles({0, heading, 0});
      auto* swim = fish->AddComponent<MMFishAnimScript>();
      swim->pathRight = &right->transform();
      swim->pathLeft = &left->transform();
    });
  }

  struct Leg {
    float heading;  // while swimming it
    Vector3 end;    // where it ended
    double waited;  // seconds from planning to the first move
  };
  // Runs until `count` legs have ended.
  std::vector<Leg> Legs(int count) {
    std::vector<Leg> legs;
    Frames(1);  // Start plans the first leg
    float heading = fish->transform().eulerAngles().y;
    Vector3 last = fish->transform().position();
    double planned = world.time.time, waited = -1;
    for (int i = 0; i < 60 * 60 * 3 && static_cast<int>(legs.size()) < count; ++i) {
      Frames(1);
      const Vector3 now = fish->transform().position();
      if (waited < 0 && (now - last).magnitude() > 0) waited = world.time.time - planned;
      const float h = fish->transform().eulerAngles().y;
      if (h != heading) {  // the next leg was planned: this one has ended
        legs.push_back({heading, now, waited});
        heading = h;
        planned = world.time.time;
        waited = -1;
      }
      last = now;
    }
    return legs;
  }
  static bool OnRight(Vector3 p) { return p.x >= 20 - 1e-3f; }
  static bool OnLeft(Vector3 p) { return p.x <= -20 + 1e-3f; }
};

TEST_F(SceneryFish, AFishFacingLeftSwimsToTheRightSetAndAlternatesSetsAndHeadings) {
  Build(270);
  std::vector<Leg> legs = Legs(8);
  ASSERT_EQ(legs.size(), 8u);
  std::set<float> rightXs;
  for (size_t i = 0; i < legs.size(); ++i) {
    const Leg& leg = legs[i];
    SCOPED_TRACE(i);
    const bool toRight = i % 2 == 0;
    EXPECT_EQ(leg.heading, toRight ? 90.0f : 270.0f);
    EXPECT_TRUE(toRight ? OnRight(leg.end) : OnLeft(leg.end)) << leg.end.x;
    EXPECT_FLOAT_EQ(leg.end.z, 5);  // its own depth, whatever the waypoint's
    // Turned at planning time, it waits 1 or 2 s before it swims.
    EXPECT_GE(leg.waited, 1 - 1e-6);
    EXPECT_LE(leg.waited, 2 + 2.0 / 60);
    if (toRight) rightXs.insert(std::round(leg.end.x));
  }
  // The four right-hand legs are likely to hit more than one of the three waypoints, but the
  // draw is random: only check that each is a waypoint and its height matches it.
  for (const Leg& leg : legs)
    EXPECT_FLOAT_EQ(leg.end.y, (std::fabs(leg.end.x) - 20) / 2 * (OnRight(leg.end) ? 1 : -1));
  EXPECT_FALSE(rightXs.empty());
}

TEST_F(SceneryFish, OtherHeadingsAreNegatedEachLegAndAlwaysUseTheLeftSet) {
  struct Case {
    float placed, first, second;
  };
  for (Case c : {Case{45, 315, 45}, Case{0, 0, 0}, Case{90, 270, 90}}) {
    SCOPED_TRACE(c.placed);
    Build(c.placed);
    std::vector<Leg> legs = Legs(c.placed == 90 ? 2 : 3);
    if (c.placed == 90) {
      // 90° turns to 270° and uses the left set; its next leg then uses the right set.
      ASSERT_EQ(legs.size(), 2u);
      EXPECT_TRUE(OnLeft(legs[0].end));
      EXPECT_TRUE(OnRight(legs[1].end));
    } else if (c.placed == 0) {
      // Its heading never changes, so Legs() cannot split the legs: it just keeps swimming left.
      EXPECT_TRUE(legs.empty());
      EXPECT_NEAR(fish->transform().eulerAngles().y, 0, 1e-3f);
      EXPECT_TRUE(OnLeft(fish->transform().position()));
    } else {
      ASSERT_EQ(legs.size(), 3u);
      EXPECT_NEAR(legs[0].heading, c.first, 1e-3f);
      EXPECT_NEAR(legs[1].heading, c.second, 1e-3f);
      for (const Leg& leg : legs) EXPECT_TRUE(OnLeft(leg.end)) << leg.end.x;
    }
    ClearScene();
  }
}

TEST_F(SceneryFish, ASetOfOneWaypointSendsTheFishThereEveryTime) {
  Build(270, 1, 1);
  for (const Leg& leg : Legs(6)) {
    const Vector3 expected = OnRight(leg.end) ? Vector3{20, 0, 5} : Vector3{-20, 0, 5};
    EXPECT_NEAR((leg.end - expected).magnitude(), 0, 1e-4f);
  }
}

// ---- merging

TEST_F(MenuScenery, AGroupIsMergedIntoOneDrawnMeshAndItsSwitchedOffPartsAreLeftAlone) {
  Mesh* box = world.resources.Add("Box", Primitives::Box());
  Material* rock = world.resources.Add("Rock", std::make_unique<Material>("Lit"));
  GameObject *group = nullptr, *spare = nullptr, *underSpare = nullptr;
  std::vector<GameObject*> parts;
  auto addMesh = [&](GameObject* o) {
    o->AddComponent<MeshFilter>()->mesh = box;
    o->AddComponent<MeshRenderer>()->material = rock;
  };
  world.Build([&] {
    group = Object("Scenery");
    addMesh(group);
    for (int i = 0; i < 3; ++i) {
      GameObject* part = Object("Rock" + std::to_string(i), group);
      part->transform().localPosition = {10.0f * i, 0, 20};
      part->transform().localScale = {2, 2, 2};
      addMesh(part);
      parts.push_back(part);
    }
    GameObject* coral = Object("Coral", parts[0]);  // a child of a part is merged too
    coral->transform().localPosition = {0, 1, 0};
    addMesh(coral);
    parts.push_back(coral);
    spare = Object("Spare", group, false);
    addMesh(spare);
    underSpare = Object("UnderSpare", spare);
    addMesh(underSpare);
    group->AddComponent<MeshCombineScript>();
  });
  Frames(1);

  auto drawn = world.FindObjectsOfType<MeshRenderer>();
  ASSERT_EQ(drawn.size(), 1u);  // one object draws the whole group
  EXPECT_EQ(&drawn[0]->gameObject(), group);
  EXPECT_TRUE(group->activeSelf());
  for (GameObject* part : parts) EXPECT_FALSE(part->activeSelf()) << part->name;
  EXPECT_FALSE(spare->activeSelf());
  EXPECT_TRUE(underSpare->activeSelf());  // never touched

  const Mesh* merged = group->GetComponent<MeshFilter>()->mesh;
  ASSERT_NE(merged, nullptr);
  EXPECT_NE(merged, box);
  EXPECT_EQ(merged->vertexCount(), 5 * box->vertexCount());  // the group's own and four parts
  EXPECT_EQ(merged->subMeshCount(), 1);
  // World space: the last rock (x 20, z 20, twice the size) and the coral on the first.
  EXPECT_NEAR(merged->bounds.max().x, 21, 1e-4f);
  EXPECT_NEAR(merged->bounds.max().z, 21, 1e-4f);
  EXPECT_NEAR(merged->bounds.max().y, 3, 1e-4f);  // coral: 1 up from the rock, scaled by 2, + 1
}

}  // namespace
