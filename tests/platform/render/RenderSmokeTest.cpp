// Drawing on Mesa's software GL through SDL's offscreen driver: scenes are drawn, captured to PNG
// and read back, and simple properties of the picture are checked rather than exact pixels.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "RenderTestWindow.h"
#include "platform/app/EventPump.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/internal/ScaledScene.h"
#include "tests/TempFolder.h"

namespace {

// Drawn() and most pixel counts measure against this colour, so a test object has to differ from
// it clearly in at least one channel.
constexpr Color kBackground{0.05f, 0.1f, 0.2f, 1};

// The largest difference in one channel, with alpha left out: pure red against kBackground gives
// max(0.95, 0.1, 0.2) = 0.95.
float Diff(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The largest difference of any channel of any pixel of two pictures of the same size.
float LargestDifference(const Texture2D& a, const Texture2D& b) {
  float worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      worst = std::max(worst, Diff(a.GetPixel(x, y), b.GetPixel(x, y)));
  return worst;
}

// Draws whatever the test puts into `draw` over the 3D view.
struct TestOverlay : OverlaySource {
  std::function<void(Overlay2D&)> draw;
  void DrawOverlay(Overlay2D& o) override {
    // Tests without an overlay leave `draw` empty, and calling an empty std::function throws.
    if (draw) draw(o);
  }
};

// Gives a test a world with a renderer installed, helpers to fill the scene, and Shot() to turn
// one frame into a picture that can be read. Meshes and materials made through Keep() and
// NewMaterial() belong to the world's resources; whatever a test holds in its own locals must
// outlive the last frame it draws.
class RenderTest : public ::testing::Test {
 protected:
  RenderWindow* window = TestWindow();
  World world;
  Renderer* renderer = nullptr;
  TempFolder folder{"render"};
  // Has to stay below `folder`: members are initialised in the order they are declared.
  std::string dir = folder.string();
  TestOverlay overlay;

  void SetUp() override { Open(""); }

  // Kept apart from SetUp() so that a derived fixture can start the same world with another font
  // path.
  void Open(const std::string& fontPath) {
    ASSERT_NE(window, nullptr);
    world.log.echo = false;
    // A hidden window draws no frame and writes no capture, so it is shown before anything else is
    // set up.
    window->SetHidden(false);
    world.application.dataPath = dir;
    world.screen.size = {320, 240};
    world.Get<OverlayList>().Add(&overlay);
    // The world takes ownership; `renderer` is only a way to reach it from the tests.
    renderer = &world.Install(std::make_unique<Renderer>(world, *window, fontPath));
  }

  // Draws one frame and reads it back (row 0 at the bottom, like screen coordinates).
  std::unique_ptr<Texture2D> Shot(const std::string& name = "shot.png") {
    // The request has to come before the frame, because the capture is written while that frame is
    // drawn. A relative name lands in the data folder, which Open() set to `dir`, and is loaded
    // back from there.
    renderer->CaptureNextFrame(name);
    world.Frame(1.0 / 60.0);
    auto picture = Texture2D::Load(dir + "/" + name, world.log);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
    // caller gets null and has to check before reading pixels.
    EXPECT_NE(picture, nullptr) << name;
    return picture;
  }

  Mesh* Keep(std::unique_ptr<Mesh> mesh) {
    // The counter lives as long as the process, so no two meshes kept here share a resource name.
    static int n = 0;
    return world.resources.Add("mesh" + std::to_string(n++), std::move(mesh));
  }
  Material* NewMaterial(const std::string& shader, Color color) {
    static int n = 0;
    return world.resources.Add("mat" + std::to_string(n++),
                               std::make_unique<Material>(shader, color));
  }
  Camera* AddCamera(Vector3 position, Vector3 euler, Color background = kBackground) {
    GameObject* o = world.CreateObject("Camera");
    o->transform().localPosition = position;
    o->transform().SetLocalEulerAngles(euler);
    Camera* c = o->AddComponent<Camera>();
    c->backgroundColor = background;
    return c;
  }
  // `mesh` may be null, for an object whose mesh is filled in later. `position` is local to
  // `parent`, or to the world when there is none.
  GameObject* AddMesh(Mesh* mesh, Material* material, Vector3 position,
                      Transform* parent = nullptr) {
    GameObject* o = world.CreateObject("Mesh", parent);
    o->transform().localPosition = position;
    o->AddComponent<MeshFilter>()->mesh = mesh;
    o->AddComponent<MeshRenderer>()->material = material;
    return o;
  }
  void AddLight(Vector3 euler, float intensity = 1) {
    GameObject* o = world.CreateObject("Light");
    o->transform().SetLocalEulerAngles(euler);
    o->AddComponent<Light>()->intensity = intensity;
  }
  bool Drawn(const Texture2D& shot, Vector2 p) {
    // Coordinates are cut down to whole pixels. Anything within 0.05 of the background in all
    // three colour channels counts as not drawn.
    return Diff(shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), kBackground) > 0.05f;
  }
  // How many pixels of the region differ from `reference`.
  static int Differing(const Texture2D& shot, const Rect& r, Color reference) {
    int n = 0;
    // The far edges are left out: {0, 100, 320, 40} covers rows 100 to 139. Nothing is clipped, so
    // the rectangle must lie within the picture.
    for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
      for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x)
        n += Diff(shot.GetPixel(x, y), reference) > 0.1f;
    return n;
  }
};

TEST_F(RenderTest, AFixtureSceneWithLightFogAnImageAndALabelIsDrawnAndCaptured) {
  AddCamera({0, 0, -6}, {0, 0, 0});
  AddLight({30, 20, 0});
  RenderSettings& rs = world.Get<RenderSettings>();
  rs.ambientLight = {0.1f, 0.1f, 0.1f, 1};
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  // The near box's front face is 5 units from the camera, before the fog begins. The far box's
  // front lies at z = 56, 62 units ahead and well past the end at 40, so it should show the fog
  // colour alone.
  rs.fogStartDistance = 8;
  rs.fogEndDistance = 40;
  rs.fogColor = {0.2f, 0.5f, 0.6f, 1};
  Material* orange = NewMaterial("Lit", {0.9f, 0.6f, 0.3f, 1});
  AddMesh(Keep(Primitives::Box({2, 2, 2})), orange, {0, 0, 0});
  // Moved 25 to the side so that the near box does not cover it.
  GameObject* far = AddMesh(Keep(Primitives::Box({8, 8, 8})), orange, {25, 0, 60});
  auto green = Texture2D::Solid({0, 1, 0, 1});
  overlay.draw = [&](Overlay2D& o) {
    o.DrawQuad({Vector2(10, 10), Vector2(60, 10), Vector2(60, 60), Vector2(10, 60)}, green.get(),
               {0, 0, 1, 1}, Color::white());
    o.DrawText("WHALE 42", {0, 190, 320, 50}, 32, Color::white(), TextAnchor::UpperCenter, false);
  };

  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 320);
  EXPECT_EQ(shot->height(), 240);
  // One pixel in twenty, 3840 of 76800, must differ.
  EXPECT_GT(Differing(*shot, {0, 0, 320, 240}, kBackground), 320 * 240 / 20);  // not blank

  // The near box faces the light: far brighter than its ambient share (0.9 x 0.1).
  Color lit = shot->GetPixel(160, 120);
  EXPECT_GT(lit.r, 0.6f);
  EXPECT_GT(lit.r, lit.b);
  // The far box has sunk into the fog.
  Vector3 farPoint =
      world.FindObjectOfType<Camera>()->WorldToScreenPoint(far->transform().position());
  Color fogged = shot->GetPixel(static_cast<int>(farPoint.x), static_cast<int>(farPoint.y));
  EXPECT_LT(Diff(fogged, rs.fogColor), 0.05f);
  // The image and the label are over the picture.
  EXPECT_LT(Diff(shot->GetPixel(35, 35), {0, 1, 0, 1}), 0.02f);
  // 240 x 50 = 12000 pixels, so the ink has to fall between 200 and 6000. Both boxes stay below
  // this strip.
  const Rect label{40, 190, 240, 50};
  const int inked = Differing(*shot, label, kBackground);
  EXPECT_GT(inked, 200);
  EXPECT_LT(inked, label.width * label.height / 2);  // letters, not a filled block
}

TEST_F(RenderTest, AnObjectAheadOfTheCameraIsDrawnInTheCentreOfThePicture) {
  struct Case {
    float yaw;
    // The point that lies straight ahead at that yaw: 90 degrees looks along +x, and 225 degrees
    // looks halfway between -x and -z.
    Vector3 ahead;
  } cases[] = {{0, {0, 0, 10}}, {90, {10, 0, 0}}, {225, {-7, 0, -7}}};
  Material* white = NewMaterial("Unlit", Color::white());
  Mesh* ball = Keep(Primitives::Sphere(1, 16));
  Camera* camera = AddCamera({0, 0, 0}, {0, 0, 0});
  for (const Case& c : cases) {
    camera->transform().SetEulerAngles({0, c.yaw, 0});
    GameObject* target = AddMesh(ball, white, c.ahead);
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_LT(Diff(shot->GetPixel(160, 120), Color::white()), 0.02f) << "yaw " << c.yaw;
    // Two opposite corners must stay empty, which shows that the centre is white because of the
    // ball and not because the whole picture is.
    EXPECT_FALSE(Drawn(*shot, {5, 5})) << "yaw " << c.yaw;
    EXPECT_FALSE(Drawn(*shot, {314, 234})) << "yaw " << c.yaw;
    // Switched off so that the next case can only find its own ball.
    target->SetActive(false);
  }
}

TEST_F(RenderTest, CombinedSceneryStaysInPlaceAndDrawsInOneCall) {
  Camera* camera = AddCamera({0, 2, -8}, {10, 0, 0});
  Material* rock = NewMaterial("Lit", {0.6f, 0.6f, 0.5f, 1});
  AddLight({40, 30, 0});
  // The group starts with a renderer but no mesh, so it adds nothing to the first picture's count
  // of three.
  GameObject* group = AddMesh(nullptr, rock, {0, 0, 2});
  group->transform().SetLocalEulerAngles({0, 30, 0});
  std::vector<GameObject*> parts = {
      AddMesh(Keep(Primitives::Box()), rock, {-2, 0, 0}, &group->transform()),
      AddMesh(Keep(Primitives::Sphere(0.7f)), rock, {0, 1, 0}, &group->transform()),
      AddMesh(Keep(Primitives::Cylinder(0.5f, 1.5f)), rock, {2, 0, 1}, &group->transform())};
  auto before = Shot("before.png");
  ASSERT_TRUE(before);
  EXPECT_EQ(renderer->drawCalls(), 3);

  std::vector<MeshFilter*> filters;
  for (GameObject* p : parts) filters.push_back(p->GetComponent<MeshFilter>());
  // Merged relative to the group, because the group's own transform is applied again when the
  // result is drawn. World positions here would be moved and turned twice.
  group->GetComponent<MeshFilter>()->mesh =
      Keep(MeshCombiner::Combine(filters, &group->transform()));
  // Left on, the parts would be drawn over the merged mesh, raising the call count and hiding a
  // misplaced merge.
  for (GameObject* p : parts) p->SetActive(false);
  auto after = Shot("after.png");
  ASSERT_TRUE(after);
  EXPECT_EQ(renderer->drawCalls(), 1);
  for (GameObject* p : parts) {
    // A part's own position is the middle of its shape, and its transform can still be read after
    // the part is switched off.
    Vector3 s = camera->WorldToScreenPoint(p->transform().position());
    EXPECT_TRUE(Drawn(*after, {s.x, s.y}));
    EXPECT_LT(Diff(after->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)),
                   before->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y))),
              0.02f);
  }
}

TEST_F(RenderTest, EqualObjectsShareOneDrawCallAndHiddenOnesCostNothing) {
  AddCamera({0, 0, -20}, {0, 0, 0});
  Mesh* coin = Keep(Primitives::Cylinder(0.5f, 0.1f));
  Material* gold = NewMaterial("Lit", {1, 0.8f, 0.2f, 1});
  // Ten columns from x = -5 to 4, while y rises by 0.1 with each coin, from -3 to 2.9; no two
  // coins share a place.
  for (int i = 0; i < 60; ++i)
    AddMesh(coin, gold, {static_cast<float>(i % 10) - 5, i / 10.0f - 3, 0});
  AddMesh(coin, NewMaterial("Lit", {0.8f, 0.8f, 0.8f, 1}), {0, 5, 0});
  AddMesh(coin, gold, {0, 0, -40});  // behind the camera: culled
  world.Frame(1.0 / 60.0);
  // One call for the 60 gold coins in view and one for the single coin with another material.
  // Sharing needs both the same mesh and the same material.
  EXPECT_EQ(renderer->drawCalls(), 2);
  // Every coin drawn counts its triangles, the hidden one none.
  const long perCoin = static_cast<long>(coin->triangles().size() / 3);
  const FrameFigures& figures = renderer->figures();
  // 62 coins exist, and the one behind the camera is left out: 60 gold and 1 grey.
  EXPECT_EQ(figures.triangles, 61 * perCoin);
  ASSERT_EQ(figures.cameras.size(), 1u);
  EXPECT_EQ(figures.cameras[0].name, "Camera");
  EXPECT_EQ(figures.cameras[0].drawCalls, 2);
  EXPECT_EQ(figures.cameras[0].triangles, 61 * perCoin);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirOwnRectangles) {
  const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
  struct Case {
    float mapDepth;
    Color corner;
  } cases[] = {{1, red}, {-1, blue}};
  Camera* main = AddCamera({0, 0, 0}, {0, 0, 0}, blue);
  Camera* map = AddCamera({0, 50, 0}, {90, 0, 0}, red);
  // The top right quarter of each side: columns 240 to 319 and rows 180 to 239. Pixel (300, 220)
  // lies inside it and (160, 120) outside.
  map->rect = {0.75f, 0.75f, 0.25f, 0.25f};
  for (const Case& c : cases) {
    // Higher depth draws later. At 1 the map's red lands on top of the main picture; at -1 the
    // main camera, which covers the whole window, paints over it.
    map->depth = c.mapDepth;
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_LT(Diff(shot->GetPixel(300, 220), c.corner), 0.02f) << "map depth " << c.mapDepth;
    EXPECT_LT(Diff(shot->GetPixel(160, 120), blue), 0.02f);
  }
  // Only the corner still has a camera, so the centre must come out black and not keep blue from
  // the frame before.
  main->SetEnabled(false);
  auto shot = Shot();
  EXPECT_LT(Diff(shot->GetPixel(160, 120), Color::black()), 0.02f);  // no camera there
}

TEST_F(RenderTest, TheWaterSurfaceIsDrawnFromBelowWhereALitPlaneIsNot) {
  AddCamera({0, 0, 0}, {-60, 0, 0});  // looking up
  // The plane faces up and hangs 10 above the camera. Looking 60 degrees upwards, the centre ray
  // meets it about 5.8 units ahead, far from its edges at 100.
  GameObject* surface = AddMesh(Keep(Primitives::Plane(200, 200, 4, 4)),
                                NewMaterial("Water", {0.3f, 0.6f, 0.8f, 1}), {0, 10, 0});
  auto water = Shot();
  ASSERT_TRUE(water);
  EXPECT_TRUE(Drawn(*water, {160, 120}));
  surface->GetComponent<MeshRenderer>()->material = NewMaterial("Lit", {0.3f, 0.6f, 0.8f, 1});
  auto lit = Shot();
  ASSERT_TRUE(lit);
  EXPECT_FALSE(Drawn(*lit, {160, 120}));  // its back is turned to us
}

TEST_F(RenderTest, TexturesSwapAndUpdateAndBadAssetsOnlyGiveMessages) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  auto red = Texture2D::Solid({1, 0, 0, 1});
  auto blue = Texture2D::Solid({0, 0, 1, 1});
  Material* skin = NewMaterial("Unlit", Color::white());
  skin->mainTexture = red.get();
  AddMesh(Keep(Primitives::Box({2, 2, 2})), skin, {0, 0, 0});
  auto shot = Shot();
  EXPECT_LT(Diff(shot->GetPixel(160, 120), {1, 0, 0, 1}), 0.02f);
  skin->mainTexture = blue.get();
  shot = Shot();
  EXPECT_LT(Diff(shot->GetPixel(160, 120), {0, 0, 1, 1}), 0.02f);
  // The same texture object gets new pixels after it has already been drawn, so the next frame
  // fails if it still uses what was taken from the blue version.
  for (int y = 0; y < blue->height(); ++y)
    for (int x = 0; x < blue->width(); ++x) blue->SetPixel(x, y, {0, 1, 0, 1});
  blue->Apply();
  shot = Shot();
  EXPECT_LT(Diff(shot->GetPixel(160, 120), {0, 1, 0, 1}), 0.02f);

  // A missing picture is a log line and no texture; a material without one draws its colour.
  world.log.Clear();
  EXPECT_EQ(Texture2D::Load(dir + "/missing.png", world.log), nullptr);
  EXPECT_TRUE(world.log.Contains("missing.png"));
  skin->mainTexture = nullptr;
  skin->color = {1, 1, 0, 1};
  skin->shader = "Glossy";  // unknown: drawn as Lit, said once
  // An extra frame before the captured one: the unknown shader is met twice, and the message must
  // still appear once.
  world.Frame(1.0 / 60.0);
  shot = Shot();
  EXPECT_TRUE(Drawn(*shot, {160, 120}));
  int said = 0;
  // Adds 1 for a line that names the shader and 0 for the others.
  for (const auto& line : world.log.lines()) said += line.text.find("Glossy") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(RenderTest, ASwimmingBodyIsDrawnBentFrameByFrame) {
  AddCamera({8, 0, 0}, {0, 270, 0});  // from the side, looking along -x: the head (+z) is right
  // A long body with rings along z: a sphere turned onto its side and stretched.
  auto body = Primitives::Sphere(1, 16);
  // A quarter turn about x followed by a stretch: the sphere's y axis becomes the body's length, z
  // from -3 to 3, and its thickness shrinks to half. Being a true turn, with the minus sign on z,
  // it keeps the winding; without that sign the faces would point inwards.
  for (Vector3& v : body->vertices) v = {v.x * 0.5f, -v.z * 0.5f, v.y * 3};
  // Normals and bounds still describe the round sphere after the vertices are moved, so both are
  // worked out again.
  body->RecalculateNormals();
  body->RecalculateBounds();
  GameObject* whale = world.CreateObject("Whale");
  auto* skin = whale->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = body.get();
  skin->material = NewMaterial("Unlit", Color::white());
  auto* animator = whale->AddComponent<Animator>();
  animator->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.08f, 1), Animator::WhileBool("Swim"),
                    0);
  auto still = Shot("still.png");
  animator->SetBool("Swim", true);
  // 14 frames here and the one inside Shot() make 15 steps of 1/60, a quarter of a second of
  // swimming, whatever the machine's speed.
  for (int i = 0; i < 14; ++i) world.Frame(1.0 / 60.0);
  auto bent = Shot("bent.png");
  ASSERT_TRUE(still && bent);
  auto changed = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = x0; x < x1; ++x) n += Diff(still->GetPixel(x, y), bent->GetPixel(x, y)) > 0.5f;
    return n;
  };
  EXPECT_EQ(changed(205, 250), 0);  // the head keeps its place
  EXPECT_GT(changed(70, 130), 50);  // the tail has swung
}

TEST_F(RenderTest, CapturesGoWhereTheyAreToldAndWaitWhileTheWindowIsHidden) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  renderer->CaptureNextFrame("Level3-1.png");
  renderer->CaptureNextFrame(dir + "/Video0.png");
  const std::string impossible = folder.Impossible("dir/shot.png");
  renderer->CaptureNextFrame(impossible);
  window->SetHidden(true);
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->framesDrawn(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir + "/Level3-1.png"));
  window->SetHidden(false);
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->framesDrawn(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir + "/Level3-1.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/Video0.png"));
  EXPECT_TRUE(world.log.Contains("screen capture could not be written: " + impossible +
                                 " (Not a directory)"));
  // Through the game's call, which finds the renderer.
  ScreenCapture::CaptureScreenshot(world, "Screenshot1.png");
  world.Frame(1.0 / 60.0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/Screenshot1.png"));
}

// The camera has no objects to draw, so the call counts below come from the overlay alone.
TEST_F(RenderTest, InterfaceSpritesAndTextShareOneCallUntilALargePictureComesBetween) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  std::unique_ptr<Texture2D> sprites[3] = {Texture2D::Solid({1, 0, 0, 1}, 32, 32),
                                           Texture2D::Solid({0, 1, 0, 1}, 64, 16),
                                           Texture2D::Solid({0, 0, 1, 1}, 8, 8)};
  auto picture = Texture2D::Solid({1, 1, 0, 1}, 512, 512);
  bool withPicture = false;
  overlay.draw = [&](Overlay2D& o) {
    for (int i = 0; i < 12; ++i) {
      const float x = 10.0f + i * 25;
      o.DrawQuad({Vector2(x, 10), Vector2(x + 20, 10), Vector2(x + 20, 30), Vector2(x, 30)},
                 sprites[i % 3].get(), {0, 0, 1, 1}, Color::white());
      // Placed in the middle of the run on purpose: sprites and labels before it, the picture, and
      // those after it make the three calls expected below. Drawn first or last it would make only
      // two.
      if (i == 5 && withPicture)
        o.DrawQuad({Vector2(10, 50), Vector2(60, 50), Vector2(60, 100), Vector2(10, 100)},
                   picture.get(), {0, 0, 1, 1}, Color::white());
      o.DrawText("12", {x, 120, 25, 20}, 16, Color::white(), TextAnchor::MiddleCenter, false);
    }
  };
  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(renderer->drawCalls(), 1);
  // The middles of the first three sprites: they start at x = 10, 35 and 60 and are 20 wide, which
  // gives 20, 45 and 70.
  EXPECT_LT(Diff(shot->GetPixel(20, 20), {1, 0, 0, 1}), 0.02f);
  EXPECT_LT(Diff(shot->GetPixel(45, 20), {0, 1, 0, 1}), 0.02f);
  EXPECT_LT(Diff(shot->GetPixel(70, 20), {0, 0, 1, 1}), 0.02f);
  withPicture = true;
  shot = Shot();
  EXPECT_EQ(renderer->drawCalls(), 3);
  EXPECT_LT(Diff(shot->GetPixel(35, 75), {1, 1, 0, 1}), 0.02f);
}

TEST_F(RenderTest, AFullAtlasStartsAgainWithoutSpoilingWhatWasAlreadyDrawn) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  // 80 pictures of 256 x 256 pixels are more than the atlas holds in one frame.
  std::vector<std::unique_ptr<Texture2D>> pictures;
  // Red steps by 1/9 along a row and green by 1/7 from row to row, both far above the 0.02
  // allowed. Picture 13 is (3/9, 1/7, 0.5), so a tile showing another picture's pixels is noticed.
  auto colour = [](int i) { return Color((i % 10) / 9.0f, (i / 10) / 7.0f, 0.5f, 1); };
  for (int i = 0; i < 80; ++i) pictures.push_back(Texture2D::Solid(colour(i), 256, 256));
  overlay.draw = [&](Overlay2D& o) {
    for (int i = 0; i < 80; ++i) {
      // Ten columns of 32 and eight rows of 30 fill the 320 x 240 window exactly, without overlap,
      // so each picture can be checked at the middle of its tile.
      const float x = (i % 10) * 32.0f, y = (i / 10) * 30.0f;
      o.DrawQuad({Vector2(x, y), Vector2(x + 32, y), Vector2(x + 32, y + 30), Vector2(x, y + 30)},
                 pictures[i].get(), {0, 0, 1, 1}, Color::white());
    }
  };
  // Drawn twice, because the second frame begins with whatever the first one left behind.
  for (int frame = 0; frame < 2; ++frame) {
    auto shot = Shot();
    ASSERT_TRUE(shot);
    for (int i = 0; i < 80; ++i)
      EXPECT_LT(Diff(shot->GetPixel((i % 10) * 32 + 16, (i / 10) * 30 + 15), colour(i)), 0.02f)
          << "picture " << i << " in frame " << frame;
  }
}

// A texture is drawn from its first frame on; its smaller levels, made on a worker thread, follow
// within a few frames, and a fine checkerboard seen far off then turns an even grey.
TEST_F(RenderTest, ATexturesSmallerLevelsFollowAFewFramesAfterItsFirstUse) {
  AddCamera({0, 0, -2}, {0, 0, 0});
  auto checks = std::make_unique<Texture2D>(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      checks->SetPixel(x, y, (x + y) % 2 ? Color::white() : Color::black());
  Material* board = NewMaterial("Unlit", Color::white());
  board->mainTexture = checks.get();
  // 256 texels across about 40 pixels: six texels to a pixel.
  AddMesh(Keep(Primitives::Box({1, 1, 0.01f})), board, {0, 0, 10});
  // Outside the accepted range, so that the loop runs at least once.
  float grey = -1;
  // Ends as soon as the centre is grey, and gives up after 200 frames, so a level that does not
  // arrive fails the test instead of hanging it. Half white and half black average to 0.5.
  for (int frame = 0; frame < 200 && std::fabs(grey - 0.5f) > 0.05f; ++frame) {
    auto shot = Shot();
    ASSERT_TRUE(shot);
    grey = shot->GetPixel(160, 120).r;
    // The worker needs real time; world.Frame() only moves the simulated clock on.
    if (std::fabs(grey - 0.5f) > 0.05f) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_NEAR(grey, 0.5f, 0.05f);
}

// Scenes: the GPU copies the new scene does not use go with its first frame, whatever the
// scene before drew; those it uses stay, hidden behind its camera or not, and what comes back
// into a scene is drawn as before.
TEST_F(RenderTest, ANewSceneLetsGoOfTheCopiesItDoesNotUseAndTheyComeBackWhenDrawnAgain) {
  constexpr Color kRed{1, 0, 0, 1};
  auto red = Texture2D::Solid(kRed, 128, 128);
  Material* board = NewMaterial("Unlit", Color::white());
  board->mainTexture = red.get();
  Mesh* box = Keep(Primitives::Box({2, 2, 0.01f}));
  const long boardBytes = 128 * 128 * 4;
  world.RegisterScene("Sea", [&](World&) {
    AddCamera({0, 0, -2}, {0, 0, 0});
    AddMesh(box, board, {0, 0, 5});
  });
  world.RegisterScene("Behind", [&](World&) {
    AddCamera({0, 0, -2}, {0, 0, 0});
    AddMesh(box, board, {0, 0, -10});
  });
  world.RegisterScene("Empty", [&](World&) { AddCamera({0, 0, -2}, {0, 0, 0}); });
  const Vector2 centre{160, 120};
  // The board's smaller levels come from a worker a few frames after the board: what the scene
  // holds is compared once they are in (they add a third, so a quarter more tells).
  auto shotWithLevels = [&] {
    auto picture = Shot();
    for (int frame = 0; frame < 200 && renderer->figures().gpuBytes < boardBytes * 5 / 4; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      picture = Shot();
    }
    return picture;
  };

  world.LoadSceneNow("Sea");
  auto shot = shotWithLevels();
  ASSERT_TRUE(shot);
  EXPECT_LT(Diff(shot->GetPixel(160, 120), kRed), 0.05f);
  const long held = renderer->figures().gpuBytes;
  EXPECT_GE(held, boardBytes);

  world.LoadSceneNow("Behind");
  shot = Shot();
  EXPECT_FALSE(Drawn(*shot, centre));
  EXPECT_GE(renderer->figures().gpuBytes, boardBytes);

  world.LoadSceneNow("Empty");
  Shot();
  EXPECT_EQ(renderer->figures().gpuBytes, 0);

  world.LoadSceneNow("Sea");
  shot = shotWithLevels();
  EXPECT_LT(Diff(shot->GetPixel(160, 120), kRed), 0.05f);
  EXPECT_EQ(renderer->figures().gpuBytes, held);
}

TEST_F(RenderTest, EachCameraDrawsOnlyTheLayersInItsMask) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  Camera* main = AddCamera({0, 0, -5}, {0, 0, 0});
  Camera* map = AddCamera({0, 0, -5}, {0, 0, 0});
  map->rect = {0.75f, 0.75f, 0.25f, 0.25f};
  map->depth = 1;
  // Bit n stands for layer n. The main camera leaves out layer 2 and sees the red box; the map
  // leaves out layer 1 and sees the green one. Cameras and boxes stand in the same places, so only
  // the masks can decide the colour.
  main->cullingMask = ~(1u << 2);
  map->cullingMask = ~(1u << 1);
  Mesh* box = Keep(Primitives::Box({2, 2, 2}));
  AddMesh(box, NewMaterial("Unlit", red), {0, 0, 0})->GetComponent<MeshRenderer>()->layer = 1;
  AddMesh(box, NewMaterial("Unlit", green), {0, 0, 0})->GetComponent<MeshRenderer>()->layer = 2;
  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_LT(Diff(shot->GetPixel(160, 120), red), 0.02f);
  EXPECT_LT(Diff(shot->GetPixel(280, 210), green), 0.02f);
  EXPECT_EQ(renderer->figures().cameras[0].drawCalls, 1);
  EXPECT_EQ(renderer->figures().cameras[1].drawCalls, 1);
}

TEST_F(RenderTest, AFlatSurfaceBetweenTheCameraAndItsNearPlaneCostsNothing) {
  // A map camera high above the water, its near plane pushed past the surface: the surface's
  // bounding sphere reaches into the view, its box does not.
  Camera* map = AddCamera({0, 50, 0}, {90, 0, 0});
  // Looking down from y = 50, a near plane at 50 lies at y = 0, and the surface at y = 0.5 is 49.5
  // away, just in front of it. At 40 the near plane rises to y = 10 and the surface comes into
  // view.
  map->nearClipPlane = 50;
  AddMesh(Keep(Primitives::Plane(200, 200, 4, 4)), NewMaterial("Water", Color::white()),
          {0, 0.5f, 0});
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->drawCalls(), 0);
  map->nearClipPlane = 40;
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(RenderTest, AHandMadeCoarseCopyIsDrawnWhereTheMeshIsSmallOnTheScreen) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  std::unique_ptr<Mesh> ball = Primitives::Sphere(1, 32);
  std::shared_ptr<Mesh> box = Primitives::Box({2, 2, 2});
  ball->lods.push_back({box, 40});
  Mesh* shared = Keep(std::move(ball));
  const long full = static_cast<long>(shared->triangles().size() / 3);
  GameObject* o = AddMesh(shared, NewMaterial("Unlit", Color::white()), {0, 0, 5});
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->figures().triangles, full);
  o->transform().localPosition = {0, 0, 100};  // a few pixels across
  world.Frame(1.0 / 60.0);
  // Six faces of two triangles: the box was drawn in the ball's place.
  EXPECT_EQ(renderer->figures().triangles, 12);
}

// A still mesh of many triangles gets its simplified copies a frame after its first upload (the
// first frame, which uploads every mesh, does not wait for them), and is drawn from them from then.
TEST_F(RenderTest, AManyTriangledMeshFarOffIsDrawnFromASimplifiedCopyFromTheNextFrame) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  Mesh* ball = Keep(Primitives::Sphere(1, 32));
  const long full = static_cast<long>(ball->triangles().size() / 3);
  AddMesh(ball, NewMaterial("Unlit", Color::white()), {0, 0, 100});  // a few pixels across
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->figures().triangles, full);
  world.Frame(1.0 / 60.0);
  EXPECT_GT(renderer->figures().triangles, 0);
  EXPECT_LT(renderer->figures().triangles, full / 4);
}

// A camera with a target texture draws into it, never onto the screen, and only in the frame
// after it is asked: straight from above, orthographic, without the fog, as the floor of a map
// is drawn once and then shown on a surface. The picture is kept in the texture's pixels, so a
// new GL context shows it again without drawing it anew.
TEST_F(RenderTest, ACameraWithATargetTextureDrawsThePictureItIsAskedForIntoIt) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, black{0, 0, 0, 1};
  RenderSettings& fog = world.Get<RenderSettings>();
  fog.fog = true;
  fog.fogMode = FogMode::Exponential;
  fog.fogDensity = 0.1f;
  fog.fogColor = {0, 0, 1, 1};
  Camera* screen = AddCamera({0, 0, -2}, {0, 0, 0});
  screen->cullingMask = ~(1u << 3);
  Camera* painter = AddCamera({0, 10, 0}, {90, 0, 0}, black);
  painter->cullingMask = 1u << 3;
  painter->orthographic = true;
  painter->orthographicSize = 4;  // 8 units across 64 texels
  painter->fog = false;
  Texture2D picture(64, 64);
  painter->targetTexture = &picture;
  Material* box = NewMaterial("Unlit", red);
  AddMesh(Keep(Primitives::Box({2, 2, 2})), box, {0, 0, 0})->GetComponent<MeshRenderer>()->layer =
      3;
  Material* shown = NewMaterial("Unlit", Color::white());
  shown->mainTexture = &picture;
  AddMesh(Keep(Primitives::Box({2, 2, 0.1f})), shown, {0, 0, 0});

  const Color blank = picture.GetPixel(32, 32);
  auto before = Shot("before.png");
  ASSERT_TRUE(before);
  EXPECT_EQ(picture.GetPixel(32, 32), blank);                   // not asked: untouched
  EXPECT_LT(Diff(before->GetPixel(2, 2), kBackground), 0.02f);  // nor drawn on the screen

  painter->RenderIntoTexture();
  auto after = Shot("after.png");
  ASSERT_TRUE(after);
  EXPECT_FALSE(painter->renderIntoTexturePending());
  EXPECT_LT(Diff(picture.GetPixel(32, 32), red), 0.01f);      // no fog in the picture
  EXPECT_LT(Diff(picture.GetPixel(32 + 6, 32), red), 0.01f);  // the box is 16 texels wide
  EXPECT_LT(Diff(picture.GetPixel(32 + 10, 32), black), 0.01f);
  EXPECT_GT(Diff(after->GetPixel(160, 120), before->GetPixel(160, 120)), 0.2f);

  box->color = green;
  Shot();
  EXPECT_LT(Diff(picture.GetPixel(32, 32), red), 0.01f);  // drawn once: it stays
  std::string error;
  ASSERT_TRUE(window->LoseContext(error)) << error;
  auto lost = Shot("lost.png");
  ASSERT_TRUE(lost);
  EXPECT_LE(LargestDifference(*after, *lost), 2 / 255.0f);
  painter->RenderIntoTexture();
  Shot();
  EXPECT_LT(Diff(picture.GetPixel(32, 32), green), 0.01f);
}

// A swimming body seen so small that its pose is lost in a pixel or two is drawn from a coarse
// copy of its shape at rest, as a still mesh of that size would be.
TEST_F(RenderTest, ASwimmingBodyFarOffIsDrawnFromACoarseCopyOfItsRestShape) {
  AddCamera({0, 0, 0}, {0, 0, 0});
  Mesh* body = Keep(Primitives::Sphere(1, 32));
  const long full = static_cast<long>(body->triangles().size() / 3);
  GameObject* whale = world.CreateObject("Whale");
  whale->transform().localPosition = {0, 0, 5};
  auto* skin = whale->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = body;
  skin->material = NewMaterial("Unlit", Color::white());
  whale->AddComponent<Animator>()->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.08f, 1));
  world.Frame(1.0 / 60.0);
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(renderer->figures().triangles, full);
  whale->transform().localPosition = {0, 0, 150};
  world.Frame(1.0 / 60.0);
  EXPECT_GT(renderer->figures().triangles, 0);
  EXPECT_LT(renderer->figures().triangles, full / 4);
}

TEST_F(RenderTest, AFrameIsDrawnAnewExactlyWhenSomethingThatShowsHasChanged) {
  Camera* camera = AddCamera({0, 0, -6}, {0, 0, 0});
  AddLight({30, 20, 0});
  auto sand = Texture2D::Solid({0.8f, 0.7f, 0.5f, 1}, 8, 8);
  Material* material = NewMaterial("Lit", Color::white());
  material->mainTexture = sand.get();
  Mesh* mesh = Keep(Primitives::Box({2, 2, 2}));
  GameObject* box = AddMesh(mesh, material, {0, 0, 0});
  auto icon = Texture2D::Solid({0, 1, 0, 1});
  std::string label = "COINS 7";
  overlay.draw = [&](Overlay2D& o) {
    o.DrawQuad({Vector2(10, 10), Vector2(60, 10), Vector2(60, 60), Vector2(10, 60)}, icon.get(),
               {0, 0, 1, 1}, Color::white());
    o.DrawText(label, {0, 190, 320, 50}, 32, Color::white(), TextAnchor::UpperCenter, false);
  };
  auto frame = [&] {
    world.Frame(1.0 / 60.0);
    return renderer->rested();
  };
  // A texture's smaller levels are made on a worker thread and change the picture once more
  // when they arrive: then it rests.
  auto settle = [&] {
    for (int i = 0; i < 400 && !frame(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return renderer->rested();
  };
  EXPECT_FALSE(frame());
  ASSERT_TRUE(settle());
  const int drawn = renderer->framesDrawn();
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(frame());
  EXPECT_EQ(renderer->framesDrawn(), drawn);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"an object moves", [&] { box->transform().localPosition.x += 0.01f; }},
      {"the camera turns",
       [&] {
         camera->transform().SetLocalEulerAngles({0, 1, 0});
       }},
      {"a material's colour", [&] { material->color.g = 0.5f; }},
      {"a texture's pixels",
       [&] {
         sand->SetPixel(0, 0, Color::black());
         sand->Apply();
       }},
      {"a texture assigned over",
       [&] {
         *icon = *Texture2D::Solid({1, 0, 0, 1});
       }},
      {"a mesh's vertices",
       [&] {
         mesh->vertices[0].x += 0.1f;
         mesh->Apply();
       }},
      {"the light", [&] { world.FindObjectOfType<Light>()->intensity = 0.5f; }},
      {"the fog", [&] { world.Get<RenderSettings>().fog = true; }},
      {"a label's text", [&] { label = "COINS 8"; }},
      {"an object switched off", [&] { box->SetActive(false); }},
  };
  for (const Change& c : changes) {
    c.make();
    EXPECT_FALSE(frame()) << c.what;
    EXPECT_TRUE(settle()) << c.what << ", then nothing more";
  }
}

TEST_F(RenderTest, AnUnchangedPictureIsStillDrawnForACaptureAfterALossOrAfterAHeldBackFrame) {
  AddCamera({0, 0, -6}, {0, 0, 0});
  GameObject* box =
      AddMesh(Keep(Primitives::Box({2, 2, 2})), NewMaterial("Unlit", Color::white()), {0, 0, 0});
  world.Frame(1.0 / 60.0);
  world.Frame(1.0 / 60.0);
  ASSERT_TRUE(renderer->rested());
  auto shot = Shot();  // drawn for the capture, as it is
  ASSERT_TRUE(shot);
  EXPECT_FALSE(renderer->rested());
  EXPECT_TRUE(Drawn(*shot, {160, 120}));
  renderer->Invalidate();
  world.Frame(1.0 / 60.0);
  EXPECT_FALSE(renderer->rested());
  // Held back: the change waits a frame on the screen, and is drawn the frame after.
  box->transform().localPosition.x = 1;
  renderer->MayHoldBack();
  world.Frame(1.0 / 60.0);
  EXPECT_TRUE(renderer->rested());
  world.Frame(1.0 / 60.0);
  EXPECT_FALSE(renderer->rested());
  shot = Shot();
  ASSERT_TRUE(shot);
  const Vector3 at =
      world.FindObjectOfType<Camera>()->WorldToScreenPoint(box->transform().position());
  EXPECT_TRUE(Drawn(*shot, {at.x, at.y}));
}

// A context lost on purpose (automation), then one that SDL replaces itself and reports, as it
// does on Android when the app comes back with its surface made again: each time the next frame
// makes everything again on the new context and shows the picture of before.
TEST_F(RenderTest, AfterALostContextTheNextFrameShowsTheSamePictureOnTheNewOne) {
  AddCamera({0, 0, -4}, {0, 0, 0});
  AddLight({30, 20, 0});
  // A picture painted in code: its pixels are let go once uploaded, and painted again for the
  // new context.
  int painted = 0;
  auto paint = [&painted] {
    ++painted;
    Texture2D t(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        t.SetPixel(x, y, (x / 8 + y / 8) % 2 ? Color{0.9f, 0.5f, 0.2f, 1} : Color::white());
    return std::move(t.pixels());
  };
  auto checks = std::make_unique<Texture2D>(64, 64);
  checks->pixels() = paint();
  checks->SetPainter(paint);
  Material* board = NewMaterial("Lit", Color::white());
  board->mainTexture = checks.get();
  AddMesh(Keep(Primitives::Box({2, 2, 2})), board, {0, 0, 0});
  Camera* map = AddCamera({0, 8, 0}, {90, 0, 0}, {0.1f, 0.3f, 0.2f, 1});
  map->rect = {0.7f, 0.7f, 0.28f, 0.28f};
  map->depth = 1;
  auto icon = Texture2D::Solid({1, 0.8f, 0, 1});
  overlay.draw = [&](Overlay2D& o) {
    o.DrawQuad({Vector2(10, 10), Vector2(40, 10), Vector2(40, 40), Vector2(10, 40)}, icon.get(),
               {0, 0, 1, 1}, Color::white());
    o.DrawText("2\u202F800", {50, 10, 200, 40}, 28, Color::white(), TextAnchor::MiddleLeft, false);
  };
  Shot();
  auto before = Shot("before.png");
  ASSERT_TRUE(before);
  EXPECT_FALSE(checks->pixelsHeld());
  EXPECT_EQ(painted, 1);

  std::string error;
  ASSERT_TRUE(window->LoseContext(error)) << error;
  auto after = Shot("after.png");
  ASSERT_TRUE(after);
  EXPECT_EQ(renderer->contextsRebuilt(), 1);
  EXPECT_LE(LargestDifference(*before, *after), 2 / 255.0f);
  EXPECT_EQ(painted, 2);

  SDL_Window* sdlWindow = SDL_GetWindowFromID(window->id());
  SDL_GLContext old = SDL_GL_GetCurrentContext();
  SDL_GL_MakeCurrent(sdlWindow, nullptr);
  SDL_GL_DeleteContext(old);
  SDL_GLContext made = SDL_GL_CreateContext(sdlWindow);
  ASSERT_NE(made, nullptr) << SDL_GetError();
  SDL_GL_MakeCurrent(sdlWindow, made);
  EventPump pump(world, *window);
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&reset);
  pump.Pump();
  auto again = Shot("again.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(renderer->contextsRebuilt(), 2);
  EXPECT_LE(LargestDifference(*before, *again), 2 / 255.0f);
  // Nothing was lost by the events that merely bring the app back.
  SDL_Event back{};
  back.type = SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&back);
  pump.Pump();
  Shot();
  EXPECT_EQ(renderer->contextsRebuilt(), 2);
}

TEST(ScaledScene, ADenseScreensViewIsDrawnAtThreeHundredDpiUnlessLittleWouldBeSaved) {
  const struct {
    float dpi, scale;
  } cases[] = {{0, 1},        {160, 1},    {300, 1},      {320, 1},  // unknown, sharp
               {360, 1},      {375, 0.8f}, {405, 0.741f},            // phone-tall
               {449, 0.668f}, {600, 0.5f}, {1200, 0.5f}};            // never below half
  for (const auto& c : cases)
    EXPECT_NEAR(ScaledScene::ScaleFor(c.dpi), c.scale, 0.001f) << c.dpi << " dpi";
}

TEST_F(RenderTest, AStretchedViewKeepsItsPlacesAndTheMapAndInterfaceStaySharp) {
  const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, gold{1, 0.8f, 0, 1};
  AddCamera({0, 0, -4}, {0, 0, 0}, blue);
  AddMesh(Keep(Primitives::Box({2, 2, 2})), NewMaterial("Unlit", Color::white()),
          {-1.2f, -0.8f, 0});  // in the lower left
  Camera* map = AddCamera({0, 50, 0}, {90, 0, 0}, red);
  map->rect = {0.75f, 0.75f, 0.25f, 0.25f};  // from pixel (240, 180)
  map->depth = 1;
  map->cullingMask = 0;  // only its clear
  auto icon = Texture2D::Solid(gold);
  overlay.draw = [&](Overlay2D& o) {
    o.DrawQuad({Vector2(200, 20), Vector2(230, 20), Vector2(230, 50), Vector2(200, 50)}, icon.get(),
               {0, 0, 1, 1}, Color::white());
  };
  auto whole = Shot("whole.png");
  renderer->SetSceneScale(0.5f);
  auto half = Shot("half.png");
  ASSERT_TRUE(whole && half);
  EXPECT_EQ(renderer->figures().sceneWidth, 160);
  EXPECT_EQ(renderer->figures().sceneHeight, 120);
  // Stretched over the whole screen: the box and the background where they were.
  for (Vector2 p : {Vector2(80, 60), Vector2(170, 60), Vector2(10, 230), Vector2(300, 10)})
    EXPECT_LT(Diff(half->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)),
                   whole->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y))),
              0.02f)
        << p.x << ", " << p.y;
  // The map and the interface are drawn at the screen's resolution: their edges are exact to
  // the pixel, where a stretched picture would blend a quarter of its neighbour.
  const struct {
    int x, y;
    Color color;
  } edges[] = {{240, 200, red}, {239, 200, blue}, {260, 180, red}, {260, 179, blue},
               {200, 30, gold}, {199, 30, blue},  {215, 49, gold}, {215, 50, blue}};
  for (const auto& e : edges)
    EXPECT_LT(Diff(half->GetPixel(e.x, e.y), e.color), 0.02f) << e.x << ", " << e.y;

  std::string error;
  ASSERT_TRUE(window->LoseContext(error)) << error;
  auto lost = Shot("lost.png");
  ASSERT_TRUE(lost);
  EXPECT_EQ(renderer->figures().sceneWidth, 160);
  EXPECT_LE(LargestDifference(*half, *lost), 2 / 255.0f);

  // Left to the screen: a dense one is still drawn whole on a software rasteriser.
  ASSERT_TRUE(window->softwareRasteriser()) << window->glVersion();
  renderer->SetSceneScale(0);
  world.screen.dpi = 405;
  auto dense = Shot("dense.png");
  EXPECT_EQ(renderer->figures().sceneWidth, 320);
  EXPECT_EQ(renderer->figures().sceneHeight, 240);
}

class MissingFontTest : public RenderTest {
 protected:
  const std::string missing = folder.Impossible("fonts/DejaVuSans.ttf");
  void SetUp() override { Open(missing); }
};

TEST_F(MissingFontTest, LabelsAreDrawnAsBoxesAfterOneMessage) {
  EXPECT_TRUE(world.log.Contains(missing));
  AddCamera({0, 0, 0}, {0, 0, 0});
  overlay.draw = [](Overlay2D& o) {
    o.DrawText("NO FONT", {0, 100, 320, 40}, 30, Color::white(), TextAnchor::MiddleCenter, false);
  };
  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_GT(Differing(*shot, {0, 100, 320, 40}, kBackground), 100);
}

// No renderer is installed in this world, so the call can only log. A relative name is joined to
// the data folder and a full path is kept, as they would be for a real capture.
TEST(ScreenCaptureHeadless, SaysWhichFileItSkippedAndDoesNothingElse) {
  World world;
  world.log.echo = false;
  world.application.dataPath = "/tmp/whale-data";
  ScreenCapture::CaptureScreenshot(world, "Level4-1.png");
  ScreenCapture::CaptureScreenshot(world, "/elsewhere/Video0.png");
  ScreenCapture::CaptureScreenshot(world, "shots/Level4-2.png");  // relative: in the data folder
  // Exactly one line for each request and nothing besides.
  ASSERT_EQ(world.log.lines().size(), 3u);
  EXPECT_EQ(world.log.lines()[0].text,
            "screen capture skipped (headless): /tmp/whale-data/Level4-1.png");
  EXPECT_EQ(world.log.lines()[1].text, "screen capture skipped (headless): /elsewhere/Video0.png");
  EXPECT_EQ(world.log.lines()[2].text,
            "screen capture skipped (headless): /tmp/whale-data/shots/Level4-2.png");
  EXPECT_FALSE(std::filesystem::exists("/tmp/whale-data/Level4-1.png"));
}

}  // namespace
