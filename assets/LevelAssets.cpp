/*
 * Builds the level's meshes on the calling thread while workers paint its seven textures, then
 * stores them all in one LevelAssets in world.resources. LoadLevelAssets starts the painting if
 * that has not been done, and collects it after the last mesh. A texture is known only by its
 * place in the painting, so the painter and the loader must agree on the numbering.
 */
#include "assets/LevelAssets.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "assets/AssetCache.h"
#include "assets/Models.h"
#include "assets/Pictures.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

namespace {

// The textures being painted, between PaintLevelAssetsAhead and LoadLevelAssets: the three
// whale skins, the three fish skins, then the sand.
struct LevelPainting {
  Painting textures;
};

}  // namespace

void PaintLevelAssetsAhead(World& world) {
  Resources& res = world.resources;
  if (res.Get<LevelAssets>("Content/LevelAssets") ||
      res.Get<LevelPainting>("Content/LevelPainting"))
    return;
  // The skins take most of the time; they are painted alongside the models.
  auto painting = std::make_unique<LevelPainting>(
      LevelPainting{Painting(7, BackgroundWork::Lanes(3), [](std::size_t i) {
        // Job 4, for example, runs MakeFishSkin(1), and its texture ends up in fishSkins[1]; job 6
        // is the sand.
        const int n = static_cast<int>(i);
        // Holds n by value, since the painter can be run again after this call has returned.
        return Repaintable([n] {
          return n < 3 ? MakeWhaleSkin(n) : n < 6 ? MakeFishSkin(n - 3) : MakeSandTexture();
        });
      })});
  res.Add("Content/LevelPainting", std::move(painting));
}

const LevelAssets& LoadLevelAssets(World& world) {
  Resources& res = world.resources;
  if (const LevelAssets* made = res.Get<LevelAssets>("Content/LevelAssets")) return *made;
  PaintLevelAssetsAhead(world);
  LevelPainting& painting = *res.Get<LevelPainting>("Content/LevelPainting");

  auto assets = std::make_unique<LevelAssets>();
  LevelAssets& a = *assets;
  a.whale = KeepMesh(res, MakeWhaleMesh(8, 1, "Whale"));
  a.babyWhale = KeepMesh(res, MakeWhaleMesh(3, 1.2f, "BabyWhale"));
  for (int i = 0; i < 3; ++i) a.fish[i] = KeepMesh(res, MakeFishMesh(i));
  a.coin = KeepMesh(res, MakeCoinMesh());
  a.chest = KeepMesh(res, MakeChestMesh());
  a.barrel = KeepMesh(res, MakeBarrelMesh());
  a.oilSlick = KeepMesh(res, MakeOilSlickMesh());
  a.net = KeepMesh(res, MakeNetMesh());
  for (int i = 0; i < 3; ++i) a.rocks[i] = KeepMesh(res, MakeRockMesh(i));
  for (int i = 0; i < 2; ++i) a.coral[i] = KeepMesh(res, MakeCoralMesh(i));
  a.seaweed = KeepMesh(res, MakeSeaweedMesh());
  a.waterSurface = KeepMesh(res, MakeWaterSurfaceMesh(400));

  // Collected after the meshes, so that the workers have had all that time before this thread has
  // to wait for them.
  Textures painted = painting.textures.Take();
  for (int i = 0; i < 3; ++i) a.whaleSkins[i] = KeepTexture(res, std::move(painted[i]));
  for (int i = 0; i < 3; ++i) a.fishSkins[i] = KeepTexture(res, std::move(painted[3 + i]));
  a.sand = KeepTexture(res, std::move(painted[6]));
  // While the pixels are here: once uploaded they go, and only a painting would bring them back.
  const std::vector<uint8_t>& px = std::as_const(*a.sand).pixels();
  const float texels = static_cast<float>(px.size() / 4);
  a.sandAverage = {0, 0, 0, 1};
  // Each texel adds its share, already divided by the count: two texels with red 255 and 0 give
  // 0.5 + 0 = 0.5. Alpha is skipped and stays 1. With no pixels the loop doesn't run and the
  // colour stays black.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    a.sandAverage.r += px[i] / 255.0f / texels;
    a.sandAverage.g += px[i + 1] / 255.0f / texels;
    a.sandAverage.b += px[i + 2] / 255.0f / texels;
  }
  return *res.Add<LevelAssets>("Content/LevelAssets", std::move(assets));
}
