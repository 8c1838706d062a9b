/*
 * Starts the interface's pictures and lettering on background workers, then turns the results into
 * sprites stored in world.resources. The early start leaves an InterfacePainting there, and each
 * of the two loaders takes its own part of it: the pictures or the captions. A loader that finds
 * nothing started does so itself, so the early call is optional. The painting entry stays in the
 * resources afterwards, because the other loader may still need it.
 */
#include "assets/InterfaceAssets.h"

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetCache.h"
#include "assets/Pictures.h"
#include "platform/core/World.h"
#include "platform/render/Texture2D.h"

using namespace AssetCache;

namespace {

using Row = PictureRow<InterfaceAssets>;
// Each row ties a picture to its name and to the field that receives its sprite. The same table
// goes to PaintPictures and KeepPictures, so the two can't drift apart. A field without a row
// stays null unless it is set by hand, as white is.
constexpr Row kPictures[] = {
    {HudPicture::FishIcon, "FishIcon", &InterfaceAssets::fishIcon},
    {HudPicture::CoinIcon, "CoinIcon", &InterfaceAssets::coinIcon},
    {HudPicture::ClockIcon, "ClockIcon", &InterfaceAssets::clockIcon},
    {HudPicture::HeartIcon, "HeartIcon", &InterfaceAssets::heartIcon},
    {HudPicture::BarBackground, "Bar", &InterfaceAssets::barBackground},
    {HudPicture::PauseButton, "PauseButton", &InterfaceAssets::pauseButton},
    {HudPicture::MoveButton, "MoveButton", &InterfaceAssets::moveButton},
    {HudPicture::JoystickBackground, "JoystickBackground", &InterfaceAssets::joystickBackground},
    {HudPicture::JoystickHandle, "Joystick", &InterfaceAssets::joystickHandle},
    {HudPicture::Panel, "Panel", &InterfaceAssets::panel},
    {HudPicture::Button, "Button", &InterfaceAssets::button},
    {HudPicture::OkButton, "OkButton", &InterfaceAssets::okButton},
    {HudPicture::Star, "Star", &InterfaceAssets::star},
    {HudPicture::StarSocket, "StarSocket", &InterfaceAssets::starSocket},
    {HudPicture::SoundOn, "SoundOn", &InterfaceAssets::soundOn},
    {HudPicture::SoundOff, "SoundOff", &InterfaceAssets::soundOff},
    {HudPicture::MusicOn, "MusicOn", &InterfaceAssets::musicOn},
    {HudPicture::MusicOff, "MusicOff", &InterfaceAssets::musicOff},
    {HudPicture::BlueButton, "BlueButton", &InterfaceAssets::blueButton},
    {HudPicture::RedButton, "RedButton", &InterfaceAssets::redButton},
    {HudPicture::Controls, "Controls", &InterfaceAssets::controls},
};

// The pictures being painted, between PaintInterfaceAssetsAhead and LoadInterfaceAssets.
struct InterfacePainting {
  // A future gives up its value once; LoadLevelCaptions calls get() only while no LevelCaptions is
  // stored.
  std::future<Textures> captions;
  Painting pictures;
};

}  // namespace

void PaintInterfaceAssetsAhead(World& world) {
  Resources& res = world.resources;
  if (res.Get<InterfaceAssets>("Content/InterfaceAssets") ||
      res.Get<InterfacePainting>("Content/InterfacePainting"))
    return;
  std::future<Textures> captions = BackgroundWork::Start(
      [] {
        std::vector<std::string> texts;
        // The order is a contract with LoadLevelCaptions: "LEVEL 1" to "LEVEL 10" take places 0 to
        // 9, and "TIME UP!" is appended at place 10.
        for (int i = 1; i <= 10; ++i) texts.push_back("LEVEL " + std::to_string(i));
        Textures t = MakeCaptions(texts, CaptionStyle::Level, 128, "Caption ");
        for (TexturePtr& p : MakeCaptions({"TIME UP!"}, CaptionStyle::TimeUp, 160, "Caption "))
          t.push_back(std::move(p));
        return t;
      },
      BackgroundWork::Priority::Spare);
  auto painting = std::make_unique<InterfacePainting>(
      InterfacePainting{std::move(captions), PaintPictures(kPictures)});
  res.Add("Content/InterfacePainting", std::move(painting));
}

const InterfaceAssets& LoadInterfaceAssets(World& world) {
  Resources& res = world.resources;
  if (const InterfaceAssets* made = res.Get<InterfaceAssets>("Content/InterfaceAssets"))
    return *made;
  PaintInterfaceAssetsAhead(world);
  // Not null: with no InterfaceAssets stored, the call above either found a painting or has just
  // added one.
  InterfacePainting& painting = *res.Get<InterfacePainting>("Content/InterfacePainting");

  auto assets = std::make_unique<InterfaceAssets>();
  InterfaceAssets& a = *assets;
  KeepPictures(res, a, kPictures, painting.pictures.Take());
  // A flat 8 × 8 colour is made on the spot, so it has no row in the table.
  a.white = KeepSprite(res, Texture2D::Solid(Color::white(), 8, 8, "White"));
  return *res.Add<InterfaceAssets>("Content/InterfaceAssets", std::move(assets));
}

const LevelCaptions& LoadLevelCaptions(World& world) {
  Resources& res = world.resources;
  if (const LevelCaptions* made = res.Get<LevelCaptions>("Content/LevelCaptions")) return *made;
  PaintInterfaceAssetsAhead(world);
  // If InterfaceAssets is already stored, the call above does nothing and this finds the painting
  // left from then. Dropping that entry once the pictures are taken would leave a null pointer
  // here.
  InterfacePainting& painting = *res.Get<InterfacePainting>("Content/InterfacePainting");
  auto captions = std::make_unique<LevelCaptions>();
  // Waits here if the worker has not finished the lettering.
  Textures words = painting.captions.get();
  for (int i = 0; i < 10; ++i) captions->levelCaptions[i] = KeepSprite(res, std::move(words[i]));
  captions->timeUp = KeepSprite(res, std::move(words[10]));
  return *res.Add<LevelCaptions>("Content/LevelCaptions", std::move(captions));
}
