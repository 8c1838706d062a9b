/*
 * Moves agents across a flat rectangular surface one frame at a time and checks what they report
 * against where they end up. The usual order is to create the surface and the agents, call Build,
 * set a destination and then step frames, since paths and motion advance only with the world's
 * frames. The fixture's tests run once for each avoidance setting and expect the same numbers from
 * all of them. The two focus tests at the end build their own world, because they need a focus of
 * their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/Navigation.h"

namespace {

constexpr float kDepth = -5;  // the prey swims on a surface at this height

// How agents avoid one another in a test: in full (no focus, or all near it), at the flat cost
// of those far from the focus, or one of each (only one may avoid in full). What an agent does
// on its own must not depend on it, and agents keep apart in every case.
enum class Avoidance { Full, NearTheFocus, Coarse, OneInFull };

struct NavigationTest : ::testing::TestWithParam<Avoidance> {
  World world;
  NavigationTest() {
    world.log.echo = false;
    // Full returns before any focus exists. The other settings place a whale: at the origin, in
    // the middle of the sea, or for Coarse at 1000, 0, 1000, far beyond a sea that reaches 20 from
    // the centre.
    if (GetParam() == Avoidance::Full) return;
    GameObject* whale = world.CreateObject("Whale");
    whale->transform().localPosition =
        GetParam() == Avoidance::Coarse ? Vector3{1000, 0, 1000} : Vector3::zero();
    nav().SetFocus(whale);
    if (GetParam() == Avoidance::OneInFull) nav().fullAvoidanceAgents = 1;
  }

  Navigation& nav() { return world.Get<Navigation>(); }
  // Steps are a sixtieth of a second, so 60 frames are one second at a time scale of 1.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
  GameObject* Sea(float size = 40) {
    GameObject* o = world.CreateObject("Sea");
    o->AddComponent<NavMeshSource>()->MakeRectangle(size, size, kDepth);
    return o;
  }
  NavMeshAgent* Fish(Vector3 at) {
    GameObject* o = world.CreateObject("Fish");
    o->transform().localPosition = at;
    return o->AddComponent<NavMeshAgent>();
  }
  // Frames until the agent is within 0.5 of the end of its path; -1 if it never gets there.
  int FramesToArrive(NavMeshAgent* a, int limit) {
    // The frame runs before the check, so an arrival gives at least 1 and callers can test for a
    // result above 0.
    for (int i = 0; i < limit; ++i) {
      Frames(1);
      if (!a->pathPending() && a->remainingDistance() < 0.5f) return i + 1;
    }
    return -1;
  }
  // Only the horizontal part counts; vertical motion is left out.
  float Speed(NavMeshAgent* a) {
    Vector3 v = a->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
  }
};

TEST_P(NavigationTest, AnAgentReachesItsDestinationAndStopsThere) {
  Sea();
  NavMeshAgent* fish = Fish({0, kDepth, 0});
  ASSERT_TRUE(nav().Build());
  // Without a destination the distance is infinite, not zero, so an idle agent can't pass for one
  // that has arrived.
  EXPECT_EQ(fish->remainingDistance(), std::numeric_limits<float>::infinity());
  ASSERT_TRUE(fish->SetDestination({10, kDepth, 5}));
  EXPECT_TRUE(fish->pathPending());
  EXPECT_EQ(fish->remainingDistance(), std::numeric_limits<float>::infinity());
  Frames(1);
  EXPECT_FALSE(fish->pathPending());
  EXPECT_TRUE(fish->hasPath());
  // The straight line is sqrt(10 * 10 + 5 * 5), about 11.18. The tolerance leaves room for the
  // first move, which comes in this same frame.
  EXPECT_NEAR(fish->remainingDistance(), std::sqrt(125.0f), 0.2f);
  EXPECT_GT(FramesToArrive(fish, 600), 0);
  // FramesToArrive returns at 0.5 from the end, so two more seconds let the agent brake, settle on
  // the point and drop its path.
  Frames(120);
  EXPECT_LT(fish->remainingDistance(), 0.05f);
  EXPECT_LT(Vector3::Distance(fish->transform().position(), {10, kDepth, 5}), 0.05f);
  EXPECT_LT(fish->velocity().magnitude(), 0.05f);
  EXPECT_FALSE(fish->hasPath());
}

TEST_P(NavigationTest, WithoutAutoBrakingTheAgentKeepsItsSpeedUpToThePoint) {
  Sea();
  NavMeshAgent* braking = Fish({-10, kDepth, -5});
  NavMeshAgent* racing = Fish({-10, kDepth, 5});
  racing->autoBraking = false;
  nav().Build();
  braking->SetDestination({10, kDepth, -5});
  racing->SetDestination({10, kDepth, 5});
  float brakingSpeed = -1, racingSpeed = -1;
  // A speed of -1 means not sampled yet. Each agent is sampled once, in the first frame that finds
  // it within 0.4 of its end, and the loop stops when both are done.
  for (int i = 0; i < 600 && (brakingSpeed < 0 || racingSpeed < 0); ++i) {
    Frames(1);
    if (brakingSpeed < 0 && braking->remainingDistance() < 0.4f) brakingSpeed = Speed(braking);
    if (racingSpeed < 0 && racing->remainingDistance() < 0.4f) racingSpeed = Speed(racing);
  }
  EXPECT_NEAR(racingSpeed, 3.5f, 0.1f);
  // The root comes to about 2.53, so the limit of 3.0 still tells braking from the full 3.5.
  EXPECT_LT(brakingSpeed, 3.0f);  // about sqrt(2 * 8 * 0.4)
  // Arriving at full speed must not carry the agent past the point: half a second later it rests
  // there.
  Frames(30);
  EXPECT_LT(Vector3::Distance(racing->transform().position(), {10, kDepth, 5}), 0.05f);
  EXPECT_LT(Speed(racing), 0.01f);
}

TEST_P(NavigationTest, SpeedChangesTakeEffectAtOnce) {
  Sea();
  NavMeshAgent* fish = Fish({-15, kDepth, 0});
  nav().Build();
  fish->SetDestination({15, kDepth, 0});
  Frames(60);
  EXPECT_NEAR(Speed(fish), 3.5f, 0.05f);
  // 3.5 * 1.2 is 4.2, and half of that is 2.1. The drop is three times the rise, hence 20 frames
  // for it instead of 10.
  fish->speed *= 1.2f;  // the whale's mouth touched it
  Frames(10);
  EXPECT_NEAR(Speed(fish), 4.2f, 0.05f);
  fish->speed *= 0.5f;  // and let it go
  Frames(20);
  EXPECT_NEAR(Speed(fish), 2.1f, 0.05f);
}

TEST_P(NavigationTest, AStoppedAgentHoldsStillAndKeepsItsPath) {
  Sea();
  NavMeshAgent* fish = Fish({-15, kDepth, 0});
  nav().Build();
  fish->SetDestination({15, kDepth, 0});
  Frames(30);
  fish->isStopped = true;
  // One second to come to rest before x is sampled; after that the position must be exactly equal,
  // without any drift.
  Frames(60);
  float x = fish->transform().position().x;
  Frames(10);
  EXPECT_EQ(fish->transform().position().x, x);
  EXPECT_TRUE(fish->hasPath());
  // No new SetDestination here: the path kept during the stop must be enough to finish the
  // journey.
  fish->isStopped = false;
  EXPECT_GT(FramesToArrive(fish, 900), 0);
}

TEST_P(NavigationTest, APatrolRouteIsFollowedInOrder) {
  Sea();
  NavMeshAgent* fish = Fish({0, kDepth, 0});
  fish->autoBraking = false;
  nav().Build();
  const std::vector<Vector3> route = {{8, kDepth, 0}, {8, kDepth, 8}, {-8, kDepth, 8}};
  std::vector<int> reached;
  int next = 0;
  fish->SetDestination(route[next]);
  for (int i = 0; i < 60 * 30 && reached.size() < 5; ++i) {
    Frames(1);
    if (!fish->pathPending() && fish->remainingDistance() < 0.5f) {
      // The waypoints are at least 8 apart, so at most one matches. An arrival reported away from
      // all of them records nothing, which upsets the expected order.
      for (int k = 0; k < 3; ++k)
        if (Vector3::Distance(fish->transform().position(), route[k]) < 0.6f) reached.push_back(k);
      next = (next + 1) % 3;
      fish->SetDestination(route[next]);
    }
  }
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_P(NavigationTest, AgentsAvoidEachOther) {
  Sea();
  NavMeshAgent* a = Fish({-6, kDepth, 0});
  NavMeshAgent* b = Fish({6, kDepth, 0});
  nav().Build();
  // They swap places along the same line, so without avoidance they would run through each other
  // and the closest distance would fall to about zero.
  a->SetDestination({6, kDepth, 0});
  b->SetDestination({-6, kDepth, 0});
  float closest = 100;
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    closest =
        std::min(closest, Vector3::Distance(a->transform().position(), b->transform().position()));
  }
  EXPECT_GT(closest, 0.8f);
  EXPECT_LT(a->remainingDistance(), 0.5f);
  EXPECT_LT(b->remainingDistance(), 0.5f);
}

TEST_P(NavigationTest, TheObjectTurnsTowardsItsMotionAtTheAngularSpeed) {
  Sea();
  NavMeshAgent* fish = Fish({0, kDepth, 0});  // facing +z
  nav().Build();
  fish->SetDestination({15, kDepth, 0});
  // 30 degrees in about a quarter of a second is 120 degrees per second, or 2 per frame; the
  // tolerance covers a frame more or less.
  Frames(16);  // the first move comes in the frame of the request
  EXPECT_NEAR(fish->transform().eulerAngles().y, 30, 2.5f);
  Frames(60);
  EXPECT_NEAR(fish->transform().eulerAngles().y, 90, 0.5f);
}

TEST_P(NavigationTest, OffTheSurfaceMeansTheNearestPointOnIt) {
  Sea(40);  // eroded by the agents' radius: the edge is about 19.3 from the centre
  // The fish starts 8 above the surface and beyond its edge. Build alone must put it on the
  // nearest point, as no frame runs before the checks.
  NavMeshAgent* fish = Fish({30, 3, 0});
  nav().Build();
  EXPECT_TRUE(fish->isOnNavMesh());
  Vector3 p = fish->transform().position();
  EXPECT_NEAR(p.x, 19.3f, 0.5f);
  EXPECT_NEAR(p.y, kDepth, 0.05f);
  EXPECT_NEAR(p.z, 0, 0.35f);
  fish->SetDestination({0, 0, -100});
  EXPECT_GT(FramesToArrive(fish, 900), 0);
  Frames(60);
  p = fish->transform().position();
  EXPECT_NEAR(p.z, -19.3f, 0.5f);
  EXPECT_NEAR(p.x, 0, 0.35f);
}

TEST_P(NavigationTest, WithoutASurfaceAgentsStayPut) {
  NavMeshAgent* fish = Fish({1, 2, 3});
  EXPECT_FALSE(nav().Build());
  // The request is refused but remembered: the later Build picks it up, and the fish sets off
  // without a second call.
  EXPECT_FALSE(fish->SetDestination({5, 2, 3}));
  Frames(30);
  EXPECT_EQ(fish->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(fish->remainingDistance(), std::numeric_limits<float>::infinity());
  EXPECT_FALSE(fish->hasPath());
  EXPECT_FALSE(fish->pathPending());
  // A surface that appears later takes the agent and its destination.
  GameObject* sea = world.CreateObject("Sea");
  sea->AddComponent<NavMeshSource>()->MakeRectangle(20, 20, 2);
  EXPECT_TRUE(nav().Build());
  EXPECT_GT(FramesToArrive(fish, 300), 0);
  EXPECT_NEAR(fish->transform().position().x, 5, 0.5f);
}

TEST_P(NavigationTest, TimeScaleSlowsAgents) {
  Sea();
  NavMeshAgent* fish = Fish({0, kDepth, 0});
  nav().Build();
  fish->SetDestination({10, kDepth, 0});
  // Sixty frames now make 0.00005 seconds of game time, in which even 3.5 per second covers less
  // than 0.0002.
  world.time.timeScale = 0.00005f;
  Frames(60);
  EXPECT_LT(fish->transform().position().x, 0.001f);
  world.time.timeScale = 1;
  Frames(60);
  EXPECT_GT(fish->transform().position().x, 2.0f);
}

TEST_P(NavigationTest, ASlowBuildIsCachedByItsInputAndASceneLoadBuilds) {
  nav().cacheThresholdMs = 0;  // every build counts as slow here
  world.RegisterScene("Level", [](World& w) {
    w.CreateObject("Sea")->AddComponent<NavMeshSource>()->MakeRectangle(30, 30, kDepth);
    GameObject* fish = w.CreateObject("Fish");
    fish->transform().localPosition = {3, 0, 3};
    fish->AddComponent<NavMeshAgent>();
  });
  // Nothing calls Build here; loading the scene must do it.
  world.LoadSceneNow("Level");
  EXPECT_TRUE(nav().hasSurface());
  EXPECT_FALSE(nav().lastBuildFromCache());
  EXPECT_NEAR(world.Find("Fish")->transform().position().y, kDepth, 0.25f);
  world.LoadSceneNow("Level");
  EXPECT_TRUE(nav().lastBuildFromCache());
  EXPECT_TRUE(world.Find("Fish")->GetComponent<NavMeshAgent>()->isOnNavMesh());
  // Moving the source changes the build's input, so the cached result must no longer match.
  world.Find("Sea")->transform().localPosition = {1, 0, 0};
  nav().Build();
  EXPECT_FALSE(nav().lastBuildFromCache());
}

TEST_P(NavigationTest, MovingTheTransformByHandWarpsTheAgent) {
  Sea();
  NavMeshAgent* fish = Fish({0, kDepth, 0});
  nav().Build();
  fish->SetDestination({10, kDepth, 0});
  Frames(10);
  fish->transform().localPosition = {-10, kDepth, -10};
  Frames(1);
  // One frame at 3.5 per second covers about 0.06, so the agent must have taken over the new
  // position, and it still heads for the old destination.
  EXPECT_LT(fish->transform().position().x, -9.9f);
  EXPECT_GT(FramesToArrive(fish, 600), 0);
  EXPECT_NEAR(fish->transform().position().x, 10, 0.5f);
}

// Across the edge of full avoidance, in and out again, the agent keeps its speed and its line.
TEST(NavigationFocusTest, AnAgentKeepsItsCourseAcrossTheEdgeOfFullAvoidance) {
  World world;
  world.log.echo = false;
  world.CreateObject("Sea")->AddComponent<NavMeshSource>()->MakeRectangle(40, 40, kDepth);
  GameObject* whale = world.CreateObject("Whale");
  Navigation& nav = world.Get<Navigation>();
  nav.SetFocus(whale);
  nav.fullAvoidanceRadius = 5;
  GameObject* o = world.CreateObject("Fish");
  o->transform().localPosition = {-15, kDepth, 0};
  auto* fish = o->AddComponent<NavMeshAgent>();
  fish->autoBraking = false;
  nav.Build();
  fish->SetDestination({15, kDepth, 0});
  // The starting values lie outside any plausible result, so a fish that never enters the measured
  // stretch fails the checks.
  float slowest = 100, fastest = 0, widest = 0;
  for (int i = 0; i < 60 * 10; ++i) {
    world.Frame(1.0 / 60.0);
    const Vector3 p = fish->transform().position();
    if (p.x < -10 || p.x > 10) continue;  // cruising, well before and after the edge at ±5
    const float speed = fish->velocity().magnitude();
    slowest = std::min(slowest, speed);
    fastest = std::max(fastest, speed);
    widest = std::max(widest, std::fabs(p.z));
  }
  EXPECT_NEAR(slowest, 3.5f, 0.02f);
  EXPECT_NEAR(fastest, 3.5f, 0.02f);
  EXPECT_LT(widest, 0.02f);
  EXPECT_LT(fish->remainingDistance(), 0.5f);
}

// The level's focus goes with its object.
TEST(NavigationFocusTest, ADestroyedFocusLeavesEveryAgentInFull) {
  World world;
  world.log.echo = false;
  GameObject* whale = world.CreateObject("Whale");
  world.Get<Navigation>().SetFocus(whale);
  EXPECT_EQ(world.Get<Navigation>().focus(), whale);
  world.Destroy(whale);
  // After the frame that follows Destroy, the focus must read as null and not still point at the
  // destroyed object.
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(world.Get<Navigation>().focus(), nullptr);
}

// The names are indexed by the enumerator's value, so they must keep the order of Avoidance. A new
// enumerator in the list of values needs a name here too, or the lookup runs past the array.
std::string AvoidanceName(const ::testing::TestParamInfo<Avoidance>& info) {
  const char* names[] = {"Full", "NearTheFocus", "Coarse", "OneInFull"};
  return names[static_cast<int>(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Avoidance, NavigationTest,
                         ::testing::Values(Avoidance::Full, Avoidance::NearTheFocus,
                                           Avoidance::Coarse, Avoidance::OneInFull),
                         AvoidanceName);

}  // namespace
