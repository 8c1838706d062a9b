#include "assets/LevelAssets.h"

#include <future>
#include <memory>

#include "assets/AssetCache.h"
#include "assets/Models.h"
#include "assets/Pictures.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

const LevelAssets& LoadLevelAssets(World& world) {
  Resources& res = world.resources;
  if (const LevelAssets* made = res.Get<LevelAssets>("Content/LevelAssets")) return *made;

  // The skins take most of the time; paint them alongside the models.
  std::future<TexturePtr> whaleSkins[3];
  for (int i = 0; i < 3; ++i) whaleSkins[i] = Paint([i] { return MakeWhaleSkin(i); });
  auto creatures = Paint([] {
    Textures t;
    for (int i = 0; i < 3; ++i) t.push_back(MakeFishSkin(i));
    t.push_back(MakeSandTexture());
    return t;
  });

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

  for (int i = 0; i < 3; ++i) a.whaleSkins[i] = KeepTexture(res, whaleSkins[i].get());
  Textures fishAndSand = creatures.get();
  for (int i = 0; i < 3; ++i) a.fishSkins[i] = KeepTexture(res, std::move(fishAndSand[i]));
  a.sand = KeepTexture(res, std::move(fishAndSand[3]));
  return *res.Add<LevelAssets>("Content/LevelAssets", std::move(assets));
}
