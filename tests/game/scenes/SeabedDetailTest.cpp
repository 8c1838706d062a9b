#include "scenes/SeabedDetail.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Tiles within the detail distance of the viewer's eye (to the nearest point of their box) wear
// the textured sand and the full mesh, the others the plain sand and the coarse mesh, and they
// change over as the viewer swims.
TEST(SeabedDetailTest, NearTilesAreDetailedAndFarOnesPlainAsTheViewerMoves) {
  World world;
  world.log.echo = false;
  Material nearSand("Lit", Color::white(), "Sand"), farSand("Lit", Color::white(), "FarSand");
  GameObject* viewer = world.CreateObject("Viewer");
  GameObject* floor = world.CreateObject("Seabed");
  auto* detail = floor->AddComponent<SeabedDetail>();
  detail->viewer = &viewer->transform();
  detail->nearMaterial = &nearSand;
  detail->farMaterial = &farSand;
  detail->detailDistance = 50;
  Mesh full("Full"), coarse("Coarse");
  MeshRenderer* tiles[3];
  MeshFilter* filters[3];
  const float xs[3] = {0, 60, 200};  // boxes 25 wide: nearest points 0, 47.5, 187.5 units off
  for (int i = 0; i < 3; ++i) {
    GameObject* tile = world.CreateObject("Tile", &floor->transform());
    filters[i] = tile->AddComponent<MeshFilter>();
    tiles[i] = tile->AddComponent<MeshRenderer>();
    detail->tiles.push_back(
        {filters[i], tiles[i], &full, &coarse, {xs[i], -20, 0}, {12.5f, 3, 12.5f}});
  }
  viewer->transform().localPosition = {0, -10, 0};
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(tiles[0]->material, &nearSand);  // the viewer is over it
  EXPECT_EQ(tiles[1]->material, &nearSand);
  EXPECT_EQ(tiles[2]->material, &farSand);
  EXPECT_EQ(filters[1]->mesh, &full);
  EXPECT_EQ(filters[2]->mesh, &coarse);

  viewer->transform().localPosition = {190, 40, 0};  // high over the far tile
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(tiles[0]->material, &farSand);
  EXPECT_EQ(tiles[1]->material, &farSand);  // 117.5 across, 57 above
  EXPECT_EQ(tiles[2]->material, &farSand);  // 57 straight down: too far
  viewer->transform().localPosition = {190, 20, 0};
  world.Frame(1.0 / 60.0);
  EXPECT_EQ(tiles[2]->material, &nearSand);
  EXPECT_EQ(filters[2]->mesh, &full);
  EXPECT_EQ(filters[0]->mesh, &coarse);
}

}  // namespace
