#include <gtest/gtest.h>

#include <utility>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace {

struct CameraTest : ::testing::Test {
  World world;
  GameObject* object = world.CreateObject("Main Camera");
  // The camera starts at the origin without the tag that would make it the main one.
  Camera* camera = object->AddComponent<Camera>();
};

TEST_F(CameraTest, DefaultsAreThoseOfAPlainPerspectiveCamera) {
  EXPECT_EQ(camera->fieldOfView, 60);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
  EXPECT_EQ(camera->farClipPlane, 1000);
  EXPECT_EQ(camera->rect, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(camera->depth, 0);
}

TEST_F(CameraTest, AnObjectStraightAheadIsInTheCentreWhateverTheYaw) {
  // A yaw y faces (sin y, 0, cos y); the headless screen is 1280 x 720.
  struct Case {
    float yaw;
    Vector3 ahead;
  } cases[] = {{0, {0, 0, 10}}, {90, {10, 0, 0}}, {180, {0, 0, -10}}, {270, {-10, 0, 0}}};
  for (const Case& c : cases) {
    object->transform().SetEulerAngles({0, c.yaw, 0});
    // Each point is 10 units along the view, so it lands at 1280 / 2 and 720 / 2 with a z of 10.
    Vector3 p = camera->WorldToScreenPoint(c.ahead);
    EXPECT_NEAR(p.x, 640, 1e-2f) << "yaw " << c.yaw;
    EXPECT_NEAR(p.y, 360, 1e-2f) << "yaw " << c.yaw;
    EXPECT_NEAR(p.z, 10, 1e-4f) << "yaw " << c.yaw;
  }
}

TEST_F(CameraTest, RightUpAndBehindLandWhereTheyShould) {
  // Moved back so that the origin is 10 units ahead.
  object->transform().localPosition = {0, 0, -10};
  // At the edge of a 60 degree field of view: tan(30 degrees) x distance above the axis.
  Vector3 top = camera->WorldToScreenPoint({0, 10 * std::tan(30 * 3.14159265f / 180), 0});
  // Half of the 60 degrees lies above the axis, so a point 10 * tan(30 degrees), about 5.77, up is
  // right at the upper edge, y = 720.
  EXPECT_NEAR(top.y, 720, 0.05f);
  EXPECT_NEAR(top.x, 640, 0.05f);
  Vector3 right = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(right.x, 640);
  // A point behind the camera still gives a result. Callers must look at the sign of z before they
  // use x and y.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0);
  // A positive pitch tips the view down: a point ahead now shows above the centre.
  object->transform().SetEulerAngles({10, 0, 0});
  EXPECT_GT(camera->WorldToScreenPoint({0, 0, 0}).y, 360);
}

// Orthographic: a point lands where it lies across the view, near and far alike, orthographicSize
// units from the centre to the top edge.
TEST_F(CameraTest, AnOrthographicViewHasNoPerspective) {
  camera->orthographic = true;
  camera->orthographicSize = 10;
  for (float z : {2.0f, 50.0f, 400.0f}) {
    const Vector3 p = camera->WorldToScreenPoint({5, 10, z});
    EXPECT_NEAR(p.x, 640 + 5 * 36, 1e-2f) << z;  // 720 pixels for 20 units, either way
    EXPECT_NEAR(p.y, 720, 1e-2f) << z;
    EXPECT_NEAR(p.z, z, 1e-4f);
  }
  // Depth still runs from -1 at the near plane to 1 at the far one.
  const Matrix4x4 m = camera->projectionMatrix();
  for (auto [z, ndc] : {std::pair{camera->nearClipPlane, -1.0f}, {camera->farClipPlane, 1.0f}})
    EXPECT_NEAR(m.MultiplyPoint({0, 0, z}).z, ndc, 1e-4f);
}

TEST_F(CameraTest, AViewportRectAndTheScreenSizeShapeTheResult) {
  world.screen.size = {800, 600};
  camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};
  // rect is in fractions of the screen: 0.5 * 800 = 400 and 0.5 * 600 = 300.
  EXPECT_EQ(camera->pixelRect(), (Rect{400, 300, 400, 300}));
  Vector3 p = camera->WorldToScreenPoint({0, 0, 5});
  // Straight ahead is the middle of the viewport, not of the screen: 400 + 400 / 2 = 600 and 300 +
  // 300 / 2 = 450.
  EXPECT_NEAR(p.x, 600, 1e-2f);
  EXPECT_NEAR(p.y, 450, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  // The object is named "Main Camera", but only the tag counts.
  EXPECT_EQ(Camera::main(world), nullptr);
  object->tag = "MainCamera";
  EXPECT_EQ(Camera::main(world), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

TEST(RenderSettingsTest, FogDarkensWithDepthAndEachSceneStartsFromTheDefaults) {
  World world;
  RenderSettings& rs = world.Get<RenderSettings>();
  rs.fog = true;
  rs.fogColor = {0.2f, 0.6f, 0.8f, 1};
  rs.fogDeepColor = {0, 0.1f, 0.2f, 1};
  rs.fogSurfaceHeight = 10;
  struct Case {
    float range, y;
    Color expected;
  } cases[] = {{0, -100, {0.2f, 0.6f, 0.8f, 1}},   // no depth colour
               {40, 20, {0.2f, 0.6f, 0.8f, 1}},    // above the surface
               {40, -10, {0.1f, 0.35f, 0.5f, 1}},  // half way down
               {40, -100, {0, 0.1f, 0.2f, 1}}};    // deeper than the range
  // The blend is the depth below fogSurfaceHeight divided by the range, held between 0 and 1. At y
  // = -10 the depth is 20 of 40, so red is halfway from 0.2 to 0, which is 0.1. At y = -100 it
  // would be 110 / 40 and stops at 1. A range of 0 leaves the plain fog colour.
  for (const Case& c : cases) {
    rs.fogDeepRange = c.range;
    Color got = rs.FogColorAt(c.y);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.range << " " << c.y;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.range << " " << c.y;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.range << " " << c.y;
  }
  world.RegisterScene("Next", [](World&) {});
  world.LoadSceneNow("Next");
  // The reference from before the load still holds: the settings object stays and only its values
  // are reset.
  EXPECT_FALSE(rs.fog);
  EXPECT_EQ(rs.fogDeepRange, 0);
  EXPECT_EQ(rs.ambientLight, RenderSettingsValues{}.ambientLight);
}

}  // namespace
