#include "assets/MenuAssets.h"

#include <memory>

#include "assets/AssetCache.h"
#include "assets/Pictures.h"
#include "platform/core/World.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

namespace {

using Row = PictureRow<MenuAssets>;
constexpr Row kPictures[] = {
    {HudPicture::FishIcon, "Emblem", &MenuAssets::emblem},
};

}  // namespace

const MenuAssets& LoadMenuAssets(World& world) {
  Resources& res = world.resources;
  if (const MenuAssets* made = res.Get<MenuAssets>("Content/MenuAssets")) return *made;
  auto pictures = PaintPictures(kPictures);
  auto backdrop = Paint(MakeMenuBackdrop);
  auto assets = std::make_unique<MenuAssets>();
  KeepPictures(res, *assets, kPictures, pictures.get());
  assets->backdrop = KeepSprite(res, backdrop.get());
  return *res.Add<MenuAssets>("Content/MenuAssets", std::move(assets));
}
