#include <gtest/gtest.h>

#include <cmath>

#include "Whale/CamSmoothFollowScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

struct FollowCamera : WhaleFixture {
  GameObject* whale = nullptr;
  GameObject* camera = nullptr;
  CamSmoothFollowScript* follow = nullptr;

  // A target at `position` facing `yaw` and a camera following it; the camera starts at
  // `cameraPosition` facing `cameraYaw`.
  void Build(Vector3 position, float yaw, Vector3 cameraPosition = {}, float cameraYaw = 0,
             bool enabled = true) {
    world.Build([&] {
      whale = world.CreateObject("Whale");
      whale->transform().localPosition = position;
      whale->transform().SetEulerAngles({0, yaw, 0});
      camera = world.CreateObject("Main Camera");
      camera->transform().localPosition = cameraPosition;
      camera->transform().SetEulerAngles({0, cameraYaw, 0});
      follow = camera->AddComponent<CamSmoothFollowScript>();
      follow->target = &whale->transform();
      follow->SetEnabled(enabled);
    });
  }
  float cameraYaw() { return camera->transform().eulerAngles().y; }
  Vector3 cameraPosition() { return camera->transform().position(); }
};

TEST_F(FollowCamera, SitsBehindAndAboveTheTargetAimingAboveIt) {
  Build({1, 2, 3}, 0, {1, 7, -20});
  follow->followVelocity = false;
  follow->rotationDamping = 60;  // × 1/60 s: snaps
  follow->heightDamping = 60;
  Frame();
  Vector3 p = cameraPosition();
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_NEAR(p.y, 7, 1e-4f);
  EXPECT_NEAR(p.z, 3 - 10, 1e-4f);
  Vector3 aim = (Vector3{1, 2 + 2.5f, 3} - p).normalized();
  EXPECT_NEAR(Vector3::Dot(camera->transform().forward(), aim), 1, 1e-5f);
  EXPECT_NEAR(camera->transform().right().y, 0, 1e-5f);  // world up stays up
}

TEST_F(FollowCamera, TurnsTheShorterWayAndSnapsWhenDampingTimesFrameTimeReachesOne) {
  struct Case {
    float cameraYaw, wantedYaw, dampingTimesDt, expected;
  };
  const Case cases[] = {
      {350, 10, 0.25f, 355},  // through 0, not back through 180
      {10, 350, 0.25f, 5},   {350, 10, 0.5f, 0},    {350, 10, 1, 10},
      {350, 10, 2, 10},      {100, 270, 0.5f, 185},  // 170° ahead: forwards
      {100, 290, 0.5f, 15},                          // 190° ahead: backwards by 170°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cameraYaw << " -> " << c.wantedYaw);
    Build({}, c.wantedYaw);
    follow->followVelocity = false;  // the wanted yaw is the still target's heading
    follow->rotationDamping = c.dampingTimesDt * 60;
    // Start the camera `distance` behind the target along its own yaw, level with the aim.
    float rad = c.cameraYaw * Mathf::Deg2Rad;
    camera->transform().SetPosition(Vector3{-std::sin(rad), 0, -std::cos(rad)} * 10);
    camera->transform().SetEulerAngles({0, c.cameraYaw, 0});
    Frame();
    EXPECT_TRUE(SameAngle(c.expected, cameraYaw(), 0.02f));
    world.Destroy(whale);
    world.Destroy(camera);
    Frame();
  }
}

TEST_F(FollowCamera, HeightEasesTowardsTargetHeightPlusHeight) {
  struct Case {
    float heightDamping;
    float fractionPerFrame;
  };
  const Case cases[] = {{2, 1.0f / 30}, {60, 1}, {90, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heightDamping);
    Build({0, 1, 0}, 0, {0, 0, -10});
    follow->heightDamping = c.heightDamping;
    float y = 0;
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      y += (6 - y) * c.fractionPerFrame;
      EXPECT_NEAR(cameraPosition().y, y, 1e-4f) << frame;
    }
    world.Destroy(whale);
    world.Destroy(camera);
    Frame();
  }
}

TEST_F(FollowCamera, EnablingReseedsFromTheTarget) {
  Build({4, 0, 0}, 90, {}, 0, false);
  follow->m_smoothTargetAngle = 12;
  follow->SetEnabled(true);
  EXPECT_NEAR(follow->m_smoothTargetAngle, 90, 1e-3f);
  EXPECT_NEAR(follow->m_smoothVelocity.x, 2, 1e-5f);
  EXPECT_NEAR(follow->m_smoothVelocity.y, 0, 1e-5f);
  EXPECT_NEAR(follow->m_smoothVelocity.z, 0, 1e-5f);
  EXPECT_EQ(follow->m_smoothLastPos, (Vector3{4, 0, 0}));
  EXPECT_EQ(follow->m_transform, &camera->transform());

  // Again after the target has moved and turned.
  follow->SetEnabled(false);
  whale->transform().localPosition = {0, 0, 9};
  whale->transform().SetEulerAngles({0, 180, 0});
  follow->SetEnabled(true);
  EXPECT_NEAR(follow->m_smoothTargetAngle, 180, 1e-3f);
  EXPECT_NEAR(follow->m_smoothVelocity.z, -2, 1e-5f);
  EXPECT_EQ(follow->m_smoothLastPos, (Vector3{0, 0, 9}));

  // Without a target nothing is re-seeded and the step does nothing.
  follow->SetEnabled(false);
  follow->target = nullptr;
  follow->SetEnabled(true);
  EXPECT_NEAR(follow->m_smoothTargetAngle, 180, 1e-3f);
  Vector3 before = cameraPosition();
  Frame();
  EXPECT_EQ(cameraPosition(), before);
}

TEST_F(FollowCamera, OnlyMotionFasterThanOneUnitPerSecondChangesTheWantedYaw) {
  Build({}, 90, {-10, 5, 0}, 90);  // wanted yaw 90 from the heading
  // A still target: the camera keeps easing towards the last wanted yaw.
  camera->transform().SetEulerAngles({0, 60, 0});
  Frame();
  EXPECT_NEAR(follow->m_smoothTargetAngle, 90, 1e-3f);
  EXPECT_TRUE(SameAngle(60 + 30 * 0.05f, cameraYaw(), 0.02f));

  // Creeping along +z at 0.9 units/s leaves it alone.
  for (int i = 0; i < 30; ++i) {
    whale->transform().localPosition.z += 0.9f / 60;
    Frame();
  }
  EXPECT_NEAR(follow->m_smoothTargetAngle, 90, 1e-3f);
  EXPECT_NEAR(follow->m_smoothVelocity.x, 2, 1e-5f);

  // At 6 units/s along +z the smoothed velocity moves 5/60 of the way towards (0, 0, 6).
  whale->transform().localPosition.z += 6.0f / 60;
  Frame();
  Vector3 expected = Vector3{2, 0, 0} + (Vector3{0, 0, 6} - Vector3{2, 0, 0}) * (5.0f / 60);
  EXPECT_NEAR(follow->m_smoothVelocity.x, expected.x, 1e-3f);
  EXPECT_NEAR(follow->m_smoothVelocity.y, 0, 1e-6f);
  EXPECT_NEAR(follow->m_smoothVelocity.z, expected.z, 1e-3f);
  EXPECT_NEAR(follow->m_smoothTargetAngle, std::atan2(expected.x, expected.z) * Mathf::Rad2Deg,
              0.05f);
}

TEST_F(FollowCamera, VerticalMotionIsIgnored) {
  Build({}, 90, {-10, 5, 0}, 90);
  whale->transform().localPosition.y += 1;  // 60 units/s straight up
  Frame();
  EXPECT_NEAR(follow->m_smoothTargetAngle, 90, 1e-3f);
  EXPECT_NEAR(follow->m_smoothVelocity.y, 0, 1e-6f);
}

TEST_F(FollowCamera, AZeroFrameTimeSkipsTheVelocityEstimate) {
  Build({}, 90, {-10, 5, 0}, 90);
  Frame();
  world.time.timeScale = 0;
  whale->transform().localPosition = {0, 0, 3};
  Frame();
  EXPECT_EQ(follow->m_smoothLastPos, Vector3{});
  EXPECT_NEAR(follow->m_smoothTargetAngle, 90, 1e-3f);
  Vector3 p = cameraPosition();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(SameAngle(90, cameraYaw()));
  // Still behind the target, at the height it had.
  EXPECT_NEAR(p.x, -10, 1e-3f);
  EXPECT_NEAR(p.z, 3, 1e-3f);
}

}  // namespace
