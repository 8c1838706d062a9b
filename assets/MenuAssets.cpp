/*
 * Makes the menu's sprites in three sets, each stored in world.resources on first use. The general
 * pictures and the banners share one background painting, from which their loaders take separate
 * ranges, so either can be loaded first. The cards show whale skins, so they are painted apart,
 * once the level's assets exist. Loading the cards therefore loads the whole level scene's models
 * and textures too.
 */
#include "assets/MenuAssets.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include "assets/AssetCache.h"
#include "assets/LevelAssets.h"
#include "platform/core/World.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

namespace {

using Row = PictureRow<MenuAssets, MenuPicture>;
// Painted from the start of the run (none needs a whale's skin), and after them the banners.
constexpr Row kPictures[] = {
    {MenuPicture::Backdrop, "MenuBackdrop", &MenuAssets::backdrop},
    {MenuPicture::Title, "Title", &MenuAssets::title},
    {MenuPicture::Play, "PlayButton", &MenuAssets::play},
    {MenuPicture::Settings, "SettingsButton", &MenuAssets::settings},
    {MenuPicture::Rate, "RateButton", &MenuAssets::rate},
    {MenuPicture::MoreGames, "MoreGamesButton", &MenuAssets::moreGames},
    {MenuPicture::PrivacyPolicy, "PrivacyButton", &MenuAssets::privacyPolicy},
    {MenuPicture::SocialPage, "SocialButton", &MenuAssets::socialPage},
    {MenuPicture::Back, "BackButton", &MenuAssets::back},
    {MenuPicture::Next, "NextButton", &MenuAssets::next},
    {MenuPicture::Video, "VideoButton", &MenuAssets::video},
    {MenuPicture::Lock, "Lock", &MenuAssets::lock},
    {MenuPicture::LevelTile, "LevelTile", &MenuAssets::levelTile},
    {MenuPicture::SelectedFrame, "SelectedFrame", &MenuAssets::selectedFrame},
    {MenuPicture::CareerCard, "CareerCard", &MenuAssets::careerCard},
};
// Both counts come from the array fields themselves, so resizing an array also changes how many
// pictures are painted. MenuPicture must then have that many consecutive values from Banner0 or
// WhaleCard0 on.
constexpr std::size_t kBanners = std::extent_v<decltype(MenuBanners::banners)>;
constexpr std::size_t kWhaleCards = std::extent_v<decltype(MenuCards::whaleCards)>;

// The pictures being painted, between PaintMenuAssetsAhead and LoadMenuAssets.
struct MenuPainting {
  Painting pictures;  // the rows, then the banners
};

}  // namespace

void PaintMenuAssetsAhead(World& world) {
  Resources& res = world.resources;
  if (res.Get<MenuAssets>("Content/MenuAssets") || res.Get<MenuPainting>("Content/MenuPainting"))
    return;
  // Being constexpr, rows can be read inside the lambdas without being captured.
  constexpr std::size_t rows = std::size(kPictures);
  auto painting = std::make_unique<MenuPainting>(MenuPainting{Painting(
      rows + kBanners, BackgroundWork::Lanes(3),
      [](std::size_t i) {
        return Repaintable([i] {
          // The rows and banners are painted without skins, so a picture that needs one can't go
          // in this table; it belongs with the cards.
          const Texture2D* none[3] = {nullptr, nullptr, nullptr};
          if (i < rows) return MakeMenuPicture(kPictures[i].picture, kPictures[i].name, none);
          // Jobs past the table are banners. With 15 rows, job 15 gives banner 0, painted as
          // Banner0 and named "Banner0".
          const int banner = static_cast<int>(i - rows);
          return MakeMenuPicture(
              static_cast<MenuPicture>(static_cast<int>(MenuPicture::Banner0) + banner),
              "Banner" + std::to_string(banner), none);
        });
      },
      rows)});
  res.Add("Content/MenuPainting", std::move(painting));
}

const MenuAssets& LoadMenuAssets(World& world) {
  Resources& res = world.resources;
  if (const MenuAssets* made = res.Get<MenuAssets>("Content/MenuAssets")) return *made;
  PaintMenuAssetsAhead(world);
  MenuPainting& painting = *res.Get<MenuPainting>("Content/MenuPainting");
  auto assets = std::make_unique<MenuAssets>();
  // Takes only the table's range and leaves the banners in the painting for LoadMenuBanners.
  KeepPictures(res, *assets, kPictures, painting.pictures.Take(0, std::size(kPictures)));
  return *res.Add<MenuAssets>("Content/MenuAssets", std::move(assets));
}

const MenuBanners& LoadMenuBanners(World& world) {
  Resources& res = world.resources;
  if (const MenuBanners* made = res.Get<MenuBanners>("Content/MenuBanners")) return *made;
  PaintMenuAssetsAhead(world);
  // The painting is still stored even when MenuAssets has been made, and this relies on that: the
  // call above starts nothing in that case.
  MenuPainting& painting = *res.Get<MenuPainting>("Content/MenuPainting");
  auto banners = std::make_unique<MenuBanners>();
  // The range starts where the rows end, so pictures[0] here is job 15 of the painting.
  Textures pictures = painting.pictures.Take(std::size(kPictures), kBanners);
  for (std::size_t i = 0; i < kBanners; ++i)
    banners->banners[i] = KeepSprite(res, std::move(pictures[i]));
  return *res.Add<MenuBanners>("Content/MenuBanners", std::move(banners));
}

const MenuCards& LoadMenuCards(World& world) {
  Resources& res = world.resources;
  if (const MenuCards* made = res.Get<MenuCards>("Content/MenuCards")) return *made;
  const LevelAssets& level = LoadLevelAssets(world);
  // Plain pointers to textures kept in world.resources. The painters copy this array, not the
  // textures, so the skins must outlive any repainting of the cards.
  const Texture2D* skins[3] = {level.whaleSkins[0], level.whaleSkins[1], level.whaleSkins[2]};
  // The skins' pixels, painted again here if the renderer has let them go: the painters below
  // only read them.
  for (const Texture2D* skin : skins) skin->pixels();
  // The free-mode card, then the whale cards.
  Painting painting(1 + kWhaleCards, BackgroundWork::Lanes(3), [skins](std::size_t i) {
    return Repaintable([skins, i] {
      if (i == 0) return MakeMenuPicture(MenuPicture::FreeModeCard, "FreeModeCard", skins);
      // Place 0 is the free-mode card, so whale cards are shifted by one: job 1 paints WhaleCard0,
      // and painted[1] goes to whaleCards[0] below.
      const int card = static_cast<int>(i - 1);
      return MakeMenuPicture(
          static_cast<MenuPicture>(static_cast<int>(MenuPicture::WhaleCard0) + card),
          "WhaleCard" + std::to_string(card), skins);
    });
  });
  auto cards = std::make_unique<MenuCards>();
  // Collected in the same call, as this painting is a local and is not kept in the resources like
  // the other one.
  Textures painted = painting.Take();
  cards->freeModeCard = KeepSprite(res, std::move(painted[0]));
  for (std::size_t i = 0; i < kWhaleCards; ++i)
    cards->whaleCards[i] = KeepSprite(res, std::move(painted[1 + i]));
  return *res.Add<MenuCards>("Content/MenuCards", std::move(cards));
}
