// The merged scenery as the renderer draws it (SDL's offscreen driver on Mesa): the group costs
// one draw call in place of one per kind of part, and the picture is the one the parts made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/platform/render/RenderTestWindow.h"
#include "Scripts/MeshCombineScript.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "tests/TempFolder.h"

namespace {

struct Drawn {
  int calls = 0;
  std::unique_ptr<Texture2D> picture;
};

// A box, a sphere and a cylinder with their own colours, under one group; merged or not.
Drawn DrawGroup(RenderWindow& window, bool merged) {
  TempFolder folder{merged ? "merge-on" : "merge-off"};
  const std::string dir = folder.string();
  World world;
  world.log.echo = false;
  world.application.dataPath = dir;
  world.screen.size = {320, 240};
  Renderer& renderer = world.Install(std::make_unique<Renderer>(world, window));
  Material* plain = world.resources.Add("Plain", std::make_unique<Material>("Lit"));
  world.Build([&] {
    world.CreateObject("Camera")->AddComponent<Camera>()->transform().localPosition = {0, 0, -8};
    world.CreateObject("Light")->AddComponent<Light>()->transform().SetLocalEulerAngles(
        {30, 20, 0});
    GameObject* group = world.CreateObject("Scenery");
    group->AddComponent<MeshFilter>();
    group->AddComponent<MeshRenderer>()->material = plain;
    if (merged) group->AddComponent<MeshCombineScript>();
    const Color colours[] = {{1, 0.3f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.3f, 0.4f, 1, 1}};
    std::unique_ptr<Mesh> meshes[] = {Primitives::Box(), Primitives::Sphere(),
                                      Primitives::Cylinder()};
    for (int i = 0; i < 3; ++i) {
      meshes[i]->colors.assign(meshes[i]->vertices.size(), colours[i]);
      GameObject* part = world.CreateObject("Part", &group->transform());
      part->transform().localPosition = {-2.0f + 2.0f * i, 0, 0};
      part->transform().SetLocalEulerAngles({20, 30.0f * i, 0});
      part->AddComponent<MeshFilter>()->mesh =
          world.resources.Add("Part" + std::to_string(i), std::move(meshes[i]));
      part->AddComponent<MeshRenderer>()->material = plain;
    }
  });
  world.Frame(1.0 / 60.0);
  renderer.CaptureNextFrame("shot.png");
  world.Frame(1.0 / 60.0);
  return {renderer.drawCalls(), Texture2D::Load(dir + "/shot.png", world.log)};
}

TEST(MeshCombineDraw, AMergedGroupIsOneCallAndLooksTheSame) {
  RenderWindow* window = TestWindow();
  ASSERT_NE(window, nullptr);
  window->SetHidden(false);
  Drawn apart = DrawGroup(*window, false);
  Drawn merged = DrawGroup(*window, true);
  ASSERT_TRUE(apart.picture && merged.picture);
  EXPECT_EQ(apart.calls, 3);
  EXPECT_EQ(merged.calls, 1);
  int differing = 0, drawn = 0;
  const Color background = apart.picture->GetPixel(0, 0);
  for (int y = 0; y < apart.picture->height(); ++y)
    for (int x = 0; x < apart.picture->width(); ++x) {
      const Color a = apart.picture->GetPixel(x, y), b = merged.picture->GetPixel(x, y);
      drawn += std::fabs(a.r - background.r) + std::fabs(a.g - background.g) > 0.1f;
      differing +=
          std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 4 / 255.0f;
    }
  EXPECT_GT(drawn, 1500);    // the three parts are on screen
  EXPECT_LT(differing, 50);  // and the merge put them exactly where they were
}

}  // namespace
