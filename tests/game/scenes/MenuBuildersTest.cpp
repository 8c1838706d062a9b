// The menus' scenery and preview as the builders make them: the rocks and coral drawn as one
// object, the whale and fish moving, the backdrop fading on "FadeOut", and the free-mode
// preview playing pictures from the streaming-assets folder while it fades the backdrop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/VIdeoPlayerScript.h"
#include "platform/render/Animator.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/RawImage.h"
#include "scenes/FreeModePreview.h"
#include "scenes/MenuScenery.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFixture.h"

namespace {

struct MenuBuilders : GameFixture {
  // Renderers that would draw something (active, with a mesh) below `root`, itself included.
  int DrawnBelow(GameObject& root) {
    int n = 0;
    world.VisitActive([&](GameObject& o) {
      auto* filter = o.GetComponent<MeshFilter>();
      if (o.GetComponent<MeshRenderer>() && filter && filter->mesh &&
          (&o == &root || o.transform().IsChildOf(root.transform())))
        ++n;
      return true;
    });
    return n;
  }
};

TEST_F(MenuBuilders, TheSceneryDrawsItsRocksAndCoralAsOneObjectAndComesToLife) {
  MenuScenery s;
  world.Build([&] { s = BuildMenuScenery(world); });
  ASSERT_TRUE(s.camera && s.scenery && s.merge && s.whale);
  const int parts = s.scenery->transform().childCount();
  EXPECT_GT(parts, 30);
  EXPECT_EQ(DrawnBelow(*s.scenery), parts);  // before the first frame each part draws itself
  Frames(1);
  EXPECT_EQ(DrawnBelow(*s.scenery), 1);
  EXPECT_GT(s.scenery->GetComponent<MeshFilter>()->mesh->vertexCount(), 1000);

  std::vector<Vector3> start;
  for (GameObject* f : s.fish) start.push_back(f->transform().position());
  Seconds(5.3);
  EXPECT_TRUE(s.whale->GetComponent<Animator>()->GetBool("Float"));
  int moved = 0;
  for (size_t i = 0; i < s.fish.size(); ++i) {
    const Vector3 now = s.fish[i]->transform().position();
    moved += (now - start[i]).magnitude() > 1;
    EXPECT_FLOAT_EQ(now.z, start[i].z);  // each in its own depth
  }
  EXPECT_EQ(moved, static_cast<int>(s.fish.size()));
}

TEST_F(MenuBuilders, UnmergedSceneryKeepsItsParts) {
  MenuScenery s;
  world.Build([&] { s = BuildMenuScenery(world, false); });
  Frames(2);
  EXPECT_EQ(s.merge, nullptr);
  EXPECT_EQ(DrawnBelow(*s.scenery), s.scenery->transform().childCount());
}

TEST_F(MenuBuilders, TheFreeModePreviewPlaysAndFadesTheBackdropBehindIt) {
  TempFolder folder{"menu-assets"};
  const std::string assets = folder.string();
  std::filesystem::create_directories(assets + "/FreeMode");
  world.application.streamingAssetsPath = assets;
  SceneBackdrop backdrop;
  FreeModePreview preview;
  world.Build([&] {
    GameObject* canvas = CanvasObject();
    Object("Title", canvas);
    preview = BuildFreeModePreview(world, &canvas->transform(), {0.5f, 0.5f}, {200, 0}, {480, 270});
    backdrop = BuildSceneBackdrop(world, &canvas->transform());
    CaptureWriter writer;
    for (int i = 1; i <= preview.player->numberOfFrames; ++i) {
      std::vector<uint8_t> rgba(8 * 8 * 4, static_cast<uint8_t>(i));
      writer.Write(assets + "/FreeMode/frame" + std::to_string(i) + ".png", 8, 8, rgba);
    }
  });
  EXPECT_EQ(preview.element->name, "FreeMode");
  EXPECT_EQ(preview.cover->name, "Bg");
  EXPECT_EQ(backdrop.sceneBg->name, "SceneBg");
  EXPECT_EQ(backdrop.sceneBg->transform().GetSiblingIndex(), 0);  // drawn under everything
  EXPECT_GE(preview.player->numberOfFrames, 10);
  EXPECT_LE(preview.player->numberOfFrames, 30);

  TextureLoader& loader = world.Get<TextureLoader>();
  for (int i = 0; i < 150; ++i) {  // 2.5 s: the first pictures are showing
    loader.WaitForWorker();
    Frames(1);
  }
  EXPECT_FALSE(preview.cover->activeSelf());
  ASSERT_NE(preview.picture->texture, nullptr);
  EXPECT_NEAR(backdrop.image->color.a, 0.25f, 1e-4f);  // faded while the clip plays
  EXPECT_TRUE(world.log.lines().empty());
  backdrop.animator->SetBool("FadeOut", false);
  Seconds(1);
  EXPECT_FLOAT_EQ(backdrop.image->color.a, 1);
}

}  // namespace
