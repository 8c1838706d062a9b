/*
 * Makes the menu pictures on the first call and returns the stored object on later ones. The
 * single pictures come from a table that ties an enum value, a name and a field together; the two
 * arrays of three are painted by a separate job as one flat list. Both jobs need the whale skins,
 * so LevelAssets is loaded before either starts. The finished object is stored under its key last,
 * once its fields are filled.
 */
#include "assets/MenuAssets.h"

#include <memory>
#include <string>

#include "assets/AssetCache.h"
#include "assets/LevelAssets.h"
#include "platform/core/World.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

namespace {

using Row = PictureRow<MenuAssets, MenuPicture>;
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
    {MenuPicture::FreeModeCard, "FreeModeCard", &MenuAssets::freeModeCard},
};

// The pictures kept in arrays: three whale cards, then three banners.
Textures PaintSets(const Texture2D* const skins[3]) {
  Textures t;
  // The cast counts on WhaleCard0 to WhaleCard2 being consecutive in the enum, as the banners'
  // cast does for theirs: i = 2 gives WhaleCard2.
  for (int i = 0; i < 3; ++i)
    t.push_back(
        MakeMenuPicture(static_cast<MenuPicture>(static_cast<int>(MenuPicture::WhaleCard0) + i),
                        "WhaleCard" + std::to_string(i), skins));
  for (int i = 0; i < 3; ++i)
    t.push_back(
        MakeMenuPicture(static_cast<MenuPicture>(static_cast<int>(MenuPicture::Banner0) + i),
                        "Banner" + std::to_string(i), skins));
  return t;
}

}  // namespace

const MenuAssets& LoadMenuAssets(World& world) {
  Resources& res = world.resources;
  if (const MenuAssets* made = res.Get<MenuAssets>("Content/MenuAssets")) return *made;
  const LevelAssets& level = LoadLevelAssets(world);
  // A local array, so the lambdas capture a copy of the three pointers and not a reference to this
  // stack frame.
  const Texture2D* skins[3] = {level.whaleSkins[0], level.whaleSkins[1], level.whaleSkins[2]};
  auto sets = BackgroundWork::Start([skins] { return PaintSets(skins); });
  auto menu = PaintPictures(kPictures, [skins](MenuPicture p, const char* name) {
    return MakeMenuPicture(p, name, skins);
  });
  auto assets = std::make_unique<MenuAssets>();
  KeepPictures(res, *assets, kPictures, menu.Take());
  Textures painted = sets.get();
  for (int i = 0; i < 3; ++i) {
    // PaintSets puts the cards at 0 to 2 and the banners at 3 to 5, so i = 1 takes entries 1 and
    // 4.
    assets->whaleCards[i] = KeepSprite(res, std::move(painted[i]));
    assets->banners[i] = KeepSprite(res, std::move(painted[3 + i]));
  }
  return *res.Add<MenuAssets>("Content/MenuAssets", std::move(assets));
}
