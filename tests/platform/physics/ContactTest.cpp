/*
 * Drops, throws and moves bodies in a stepped world and compares where they come to rest with
 * heights worked out from their shapes. Each test builds its objects, runs a number of fixed steps
 * and then reads transforms. Edits made between steps, to transforms, collider fields or body
 * fields, must reach the simulation with the next step. Two further tests check that equal runs
 * give equal results and that a broken mesh does no more than leave a log entry.
 */
#include <algorithm>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, ABodyRestsOnATriangleMeshFloorForTenSeconds) {
  Floor(0);
  GameObject* ball = Ball({1.3f, 2, -2.1f}, 0.5f, true);
  GameObject* box = world.CreateObject("Box");
  box->transform().localPosition = {-3, 1, 4};
  box->AddComponent<BoxCollider>()->size = {1, 0.4f, 2};
  box->AddComponent<Rigidbody>();
  Steps(500);
  // A resting centre is half the shape's height above the floor: 0.5 for the ball's radius, 0.2
  // for a box 0.4 tall.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box->transform().position().y, 0.2f, 0.03f);
  EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
}

TEST_F(ContactTest, FloorsOfOneMeshEachStopBodiesAtTheirOwnPlaceAndScale) {
  // Like the rocks of a level: one mesh, many colliders, which share a single tree.
  Floor(0);
  GameObject* wide = Floor(0);
  wide->transform().localPosition = {40, 2, 0};
  wide->transform().localScale = {2, 1, 2};
  GameObject* near = Ball({1, 2, 1}, 0.5f, true);
  GameObject* far = Ball({55, 4, 0}, 0.5f, true);  // beyond the floor's edge unless scaled
  Steps(100);
  EXPECT_NEAR(near->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(far->transform().position().y, 2.5f, 0.03f);
  // The first floor gone, the tree the other shares still works.
  world.Destroy(world.Find("Floor"));
  GameObject* late = Ball({35, 4, -12}, 0.5f, true);
  Steps(100);
  // The ball that lay on the destroyed floor falls, so its collider is gone, while the floor at
  // height 2 still holds the new ball at 2.5.
  EXPECT_LT(near->transform().position().y, -1);
  EXPECT_NEAR(late->transform().position().y, 2.5f, 0.03f);
}

TEST_F(ContactTest, AThrownBodyFallsBackOntoTheFloor) {
  Floor(0);
  GameObject* barrel = world.CreateObject("Barrel");
  barrel->transform().localPosition = {0, 0.5f, 0};
  auto* capsule = barrel->AddComponent<CapsuleCollider>();
  capsule->height = 1.5f;
  capsule->radius = 0.4f;
  auto* rb = barrel->AddComponent<Rigidbody>();
  rb->mass = 100;
  // The force acts for one step of 0.02 s: 198000 * 0.02 / 100 gives the speed. That carries the
  // barrel up nearly 80 m and back in about 8 s, within the 600 steps.
  rb->AddForce({0, 198000, 0});  // 39.6 m/s upwards
  float highest = 0;
  for (int i = 0; i < 600; ++i) {
    Steps(1);
    highest = std::max(highest, barrel->transform().position().y);
  }
  EXPECT_GT(highest, 70.0f);
  // The barrel may end upright, with its centre at 0.75, or on its side, at 0.4; the two bounds
  // allow both.
  EXPECT_LT(barrel->transform().position().y, 1.0f);
  EXPECT_GT(barrel->transform().position().y, 0.3f);
}

TEST_F(ContactTest, ChildCollidersFormOneBodyWithTheirRigidbody) {
  Floor(0);
  GameObject* body = world.CreateObject("Whale");
  body->transform().localPosition = {0, 5, 0};
  body->transform().localScale = {2, 2, 2};
  body->AddComponent<Rigidbody>();
  GameObject* foot = world.CreateObject("Foot", &body->transform());
  foot->transform().localPosition = {0, -1, 0};            // 2 m below the body after its scale
  foot->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};  // 1 m tall after the scale
  Steps(300);
  // The foot's centre rests at half its scaled height, 0.5, and the body sits 2 above it.
  EXPECT_NEAR(body->transform().position().y, 2.5f, 0.05f);
  EXPECT_NEAR(foot->transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactTest, AStaticColliderMovedByItsTransformStopsBodiesWhereItNowIs) {
  GameObject* rock = world.CreateObject("Rock");
  rock->AddComponent<BoxCollider>()->size = {4, 1, 4};
  rock->transform().localPosition = {50, 0, 0};
  GameObject* ball = Ball({0, 3, 0}, 0.5f, true);
  // This step runs with the rock still at x = 50, so the move that follows changes a collider the
  // simulation has already seen.
  Steps(1);
  rock->transform().localPosition = {0, 0, 0};
  Steps(200);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
}

TEST_F(ContactTest, ShapeAndBodyFieldsChangedAtRunTimeTakeEffectAtTheNextStep) {
  GameObject* shelf = world.CreateObject("Shelf");
  auto* box = shelf->AddComponent<BoxCollider>();
  box->size = {1, 1, 1};
  GameObject* ball = Ball({3, 3, 0}, 0.5f, true);
  Steps(10);
  // Before this the box ends at x = 0.5 and the ball at x = 3 would miss it. Its top stays at 0.5,
  // so the ball rests at 1.
  box->size = {10, 1, 10};  // now reaches under the ball
  Steps(150);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
  // The top drops to -1.5; with the radius now 1 the centre settles at -0.5.
  box->center = {0, -2, 0};
  ball->GetComponent<SphereCollider>()->radius = 1;
  Steps(150);
  EXPECT_NEAR(ball->transform().position().y, -0.5f, 0.03f);
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  rb->mass = 10;
  rb->useGravity = false;
  // 100 / 10 gives exactly 10 only if the new mass is used and gravity is already off.
  rb->AddForce({0, 100, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 10, 0.01f);
}

TEST_F(ContactTest, TheSameSceneRunsTheSameWay) {
  auto run = [](std::vector<Vector3>& out) {
    World w(3);
    w.log.echo = false;
    PhysicsFixture::Make(w);
    for (int i = 0; i < 300; ++i) w.Frame(Time::fixedDeltaTime);
    w.VisitAll([&](GameObject& o) {
      out.push_back(o.transform().position());
      return true;
    });
  };
  std::vector<Vector3> first, second;
  run(first);
  run(second);
  // Makes sure that the runs produced objects, since two empty lists would also be equal.
  ASSERT_EQ(first.size(), 31u);
  // Positions are compared exactly, with no tolerance: a difference in the last bit fails.
  EXPECT_EQ(first, second);
}

TEST_F(ContactTest, ABadMeshIsLoggedAndSkipped) {
  GameObject* o = world.CreateObject("Broken");
  // Index 7 points past the two vertices, so no collider comes of it and the ball falls through.
  o->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 7});
  GameObject* ball = Ball({0, 1, 0}, 0.5f, true);
  Steps(50);
  EXPECT_LT(ball->transform().position().y, 0.0f);
  EXPECT_TRUE(world.log.Contains("'Broken'"));
}

}  // namespace
