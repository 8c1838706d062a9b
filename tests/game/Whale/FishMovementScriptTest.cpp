#include <gtest/gtest.h>

#include <vector>

#include "Whale/FishMovementScript.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/Navigation.h"
#include "tests/game/WhaleFixture.h"

namespace {

constexpr float kDepth = -3;  // the fish swim on a surface at this height

struct FishPatrol : WhaleFixture {
  GameObject* fish = nullptr;
  GameObject* route = nullptr;
  FishMovementScript* patrol = nullptr;
  NavMeshAgent* agent = nullptr;

  // A sea surface, a route with the given points and a fish at `start` patrolling it.
  void Build(const std::vector<Vector3>& points, Vector3 start = {0, kDepth, 0}) {
    world.Build([&] {
      world.CreateObject("Sea")->AddComponent<NavMeshSource>()->MakeRectangle(40, 40, kDepth);
      route = world.CreateObject("Route");
      for (size_t i = 0; i < points.size(); ++i)
        world.CreateObject("Point" + std::to_string(i), &route->transform())
            ->transform()
            .localPosition = points[i];
      fish = world.CreateObject("Fish");
      fish->transform().localPosition = start;
      agent = fish->AddComponent<NavMeshAgent>();
      agent->speed = 6;
      agent->acceleration = 40;
      patrol = fish->AddComponent<FishMovementScript>();
      patrol->path = &route->transform();
    });
    ASSERT_TRUE(world.Get<Navigation>().Build());
  }
  Vector3 fishPosition() { return fish->transform().position(); }
};

TEST_F(FishPatrol, SwimsThroughThePointsInOrderAndFromTheLastBackToTheFirst) {
  const std::vector<Vector3> points = {{6, kDepth, 0}, {6, kDepth, 6}, {0, kDepth, 6}};
  Build(points);
  Frame();
  EXPECT_FALSE(agent->autoBraking);

  // Every change of destination happens once the fish is within 0.5 of the last one.
  std::vector<Vector3> visited{agent->destination()};
  for (int frame = 0; frame < 60 * 8 && visited.size() < 6; ++frame) {
    bool near = !agent->pathPending() && agent->remainingDistance() < 0.5f;
    Vector3 before = agent->destination();
    Frame();
    if (agent->destination() == before) {
      EXPECT_FALSE(near) << "frame " << frame << ": within 0.5 but not sent on";
      continue;
    }
    EXPECT_TRUE(near) << "frame " << frame << ": sent on too early";
    EXPECT_LT(Vector3::Distance(fishPosition(), before), 0.5f + 6.0f / 60);
    visited.push_back(agent->destination());
  }
  const std::vector<Vector3> expected = {points[0], points[1], points[2],
                                         points[0], points[1], points[2]};
  ASSERT_EQ(visited.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(Vector3::Distance(visited[i], expected[i]), 1e-4f) << i;
}

TEST_F(FishPatrol, ARouteOfOnePointSendsTheFishToItAgainOnceItIsThere) {
  Build({{10, kDepth, 0}});
  Transform& point = *route->transform().GetChild(0);
  // While the fish is still on its way, moving the point does not change its course.
  Frame(10);
  point.localPosition = {10, kDepth, 5};
  Frame(80);
  EXPECT_LT(Vector3::Distance(agent->destination(), {10, kDepth, 0}), 1e-4f);
  EXPECT_GT(Vector3::Distance(fishPosition(), {10, kDepth, 0}), 0.5f);
  // Once there, the point is sent again, so the fish follows it to its new place.
  Frame(120);
  EXPECT_LT(Vector3::Distance(agent->destination(), {10, kDepth, 5}), 1e-4f);
  EXPECT_LT(Vector3::Distance(fishPosition(), {10, kDepth, 5}), 0.5f);
  EXPECT_EQ(patrol->destPoint, 0);
}

TEST_F(FishPatrol, AnEmptyRouteLeavesTheFishWhereItIs) {
  Build({}, {2, kDepth, 2});
  Frame(60);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(patrol->destPoint, 0);
  EXPECT_LT(Vector3::Distance(fishPosition(), {2, kDepth, 2}), 1e-3f);
}

}  // namespace
