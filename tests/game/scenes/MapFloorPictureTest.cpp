// The level's map view shows the floor and the scenery on it from a picture drawn once, whose
// size follows the map's on the screen; a level without the map makes no picture at all.
#include "scenes/MapFloorPicture.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "scenes/Scenes.h"
#include "tests/game/GameFixture.h"

namespace {

struct MapFloor : GameFixture {
  Camera* painter = nullptr;
  const MeshRenderer* floor = nullptr;

  void Load(int levelNum) {
    Constansts::levelNum = levelNum;
    world.RegisterScene("Level", BuildLevelScene);
    world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
    world.LoadSceneNow("Level");
    Frames(2);
    painter = world.Find("MapFloorCamera")->GetComponent<Camera>();
    floor = world.Find("SeabedMapPicture")->GetComponent<MeshRenderer>();
  }
};

TEST_F(MapFloor, ThePictureIsMadeForTheMapsSizeAndAgainWhenTheScreenChanges) {
  Load(8);
  ASSERT_NE(painter->targetTexture, nullptr);
  EXPECT_TRUE(painter->orthographic);
  EXPECT_FALSE(painter->fog);
  EXPECT_TRUE(painter->renderIntoTexturePending());  // headless, nothing draws it
  ASSERT_NE(floor->material, nullptr);
  EXPECT_EQ(floor->material->mainTexture, painter->targetTexture);
  // The map is 230 pixels high at 1280 x 720, 345 at a phone's 2400 x 1080.
  EXPECT_EQ(painter->targetTexture->width(), MapFloorPicture::SideFor(230, 60, 200, 90));
  const Texture2D* small = painter->targetTexture;
  painter->TextureRendered();
  Frames(1);
  EXPECT_EQ(painter->targetTexture, small);
  EXPECT_FALSE(painter->renderIntoTexturePending());

  world.screen.size = {2400, 1080};
  Frames(1);
  EXPECT_EQ(painter->targetTexture->width(), MapFloorPicture::SideFor(345, 60, 200, 90));
  EXPECT_EQ(floor->material->mainTexture, painter->targetTexture);
  EXPECT_TRUE(painter->renderIntoTexturePending());
}

TEST_F(MapFloor, ALevelWithoutTheMapMakesNoPicture) {
  Load(1);  // eat fish: no map
  Frames(30);
  EXPECT_EQ(painter->targetTexture, nullptr);
  EXPECT_FALSE(painter->enabled());
  EXPECT_EQ(floor->material, nullptr);
}

TEST(MapFloorPicture, TheSideGrowsWithTheMapInStepsAndTheDrapeSpansThePicture) {
  struct Case {
    float pixels;
    int side;
  } cases[] = {{230, 448}, {345, 704}, {460, 896}, {0, 64}, {10000, 2048}};
  for (const Case& c : cases)
    EXPECT_EQ(MapFloorPicture::SideFor(c.pixels, 60, 200, 90), c.side) << c.pixels;

  Mesh floor("Floor");
  floor.vertices = {{-100, -40, -100}, {100, -38, -100}, {-100, -41, 100}, {100, -40, 100}};
  floor.colors.assign(4, Color{0.5f, 0.4f, 0.3f, 1});
  floor.SetTriangles({0, 2, 1, 1, 2, 3});
  const auto draped = MapFloorPicture::Drape(floor, 200);
  EXPECT_EQ(draped->vertices, floor.vertices);
  EXPECT_EQ(draped->triangles(), floor.triangles());
  EXPECT_TRUE(draped->colors.empty());  // the colours are in the picture
  EXPECT_EQ(draped->uv, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
