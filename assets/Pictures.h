// The generators behind the textures and pictures of LevelAssets.h, InterfaceAssets.h and
// MenuAssets.h. Each builds a new texture with the same pixels on every run, so that a texture
// may keep its generator in place of its pixels (AssetCache::Repaintable).
#pragma once

#include <memory>
#include <string>
#include <vector>

class Texture2D;

// Skins laid out for the bodies of BodyShape.h: whale 0 a blue-grey humpback with a light
// grooved throat, 1 a black and white orca, 2 a pale golden beluga.
std::unique_ptr<Texture2D> MakeWhaleSkin(int index);
// Skins for the fish kinds of MakeFishMesh.
std::unique_ptr<Texture2D> MakeFishSkin(int kind);
// Sand that tiles without a seam.
std::unique_ptr<Texture2D> MakeSandTexture();

// Bold outlined lettering on transparent backgrounds, one picture per text, all `height`
// pixels tall and as wide as the widest text needs (each text centred), so that captions can
// replace one another in the same place. Each can paint itself again (Texture2D::SetPainter).
enum class CaptionStyle { Level, TimeUp };
std::vector<std::unique_ptr<Texture2D>> MakeCaptions(const std::vector<std::string>& texts,
                                                     CaptionStyle style, int height,
                                                     const std::string& namePrefix);

// The interface pictures, on transparent backgrounds.
enum class HudPicture {
  FishIcon,
  CoinIcon,
  ClockIcon,
  HeartIcon,
  BarBackground,
  PauseButton,
  MoveButton,
  JoystickBackground,
  JoystickHandle,
  Panel,
  Button,
  OkButton,
  // The dialogs': a star and its socket, the sound and music toggles on and off (round, like
  // the pause button), and blue and red button faces beside the green Button.
  Star,
  StarSocket,
  SoundOn,
  SoundOff,
  MusicOn,
  MusicOff,
  BlueButton,
  RedButton,
  // The round button that opens the controls: a joystick on its base.
  Controls,
};
std::unique_ptr<Texture2D> MakeHudPicture(HudPicture picture, const std::string& name);

// The menus' pictures, on transparent backgrounds unless they fill their rectangle: backdrop
// 16:9 (512 × 288); title 640 × 176; play 1:1 (256 px); the round icons and the lock 1:1
// (128 px); level tile 1:1 (160 px); selection frame 4:3 (256 × 192); mode cards 3:2
// (384 × 256); whale cards 2:1 (384 × 192); banners 4:1 (640 × 160). The whale cards and the
// free-mode card show the whales in `whaleSkins` (humpback, orca, beluga).
enum class MenuPicture {
  Backdrop,
  Title,
  Play,
  Settings,
  Rate,
  MoreGames,
  PrivacyPolicy,
  SocialPage,
  Back,
  Next,
  Video,
  Lock,
  LevelTile,
  SelectedFrame,
  CareerCard,
  FreeModeCard,
  WhaleCard0,
  WhaleCard1,
  WhaleCard2,
  Banner0,
  Banner1,
  Banner2,
};
std::unique_ptr<Texture2D> MakeMenuPicture(MenuPicture picture, const std::string& name,
                                           const Texture2D* const whaleSkins[3]);
