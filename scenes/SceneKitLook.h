// The look of the game's screens, kept in one place: the palette, the font sizes (canvas units)
// and the anchors that the HUD, the dialogs and the menus are laid out with, and the two styles
// of HUD bar. Builders take their values from here so that every screen reads alike.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace SceneKit {

namespace Palette {
inline constexpr Color kInk{1, 1, 1, 1};                    // text on panels and bars
inline constexpr Color kGold{1.0f, 0.84f, 0.25f, 1};        // titles and the objective line
inline constexpr Color kPanel{0.05f, 0.22f, 0.36f, 0.97f};  // dialog panels
inline constexpr Color kBarShade{0, 0, 0, 0.45f};           // behind the HUD's counters
inline constexpr Color kDialogDim{0, 0, 0, 0.55f};          // over the level behind a dialog
// A little lighter behind the objective, whose level is about to start.
inline constexpr Color kObjectiveDim{0, 0, 0, 0.5f};
inline constexpr Color kDeepSea{0.02f, 0.12f, 0.2f, 1};    // the sheet over a level's start
inline constexpr Color kOpenSea{0.03f, 0.22f, 0.34f, 1};   // behind the boot screen's title
inline constexpr Color kVeil{0.02f, 0.06f, 0.14f, 0.72f};  // over a locked level or whale
inline constexpr Color kCaptionShade{0, 0, 0, 0.35f};      // behind a caption on a picture
}  // namespace Palette

namespace FontSize {
inline constexpr int kHeadline = 96;     // the game's name
inline constexpr int kBanner = 60;       // a banner over the level ("LEVEL COMPLETE!")
inline constexpr int kBalance = 44;      // the coin balance on the result panel
inline constexpr int kScreenTitle = 48;  // a menu screen's title
inline constexpr int kLevelNumber = 56;  // on the level tiles
inline constexpr int kDialogTitle = 44;
inline constexpr int kObjectiveTitle = 40;
inline constexpr int kClock = 36;
inline constexpr int kMessage = 34;  // a dialog's text
inline constexpr int kButton = 32;
inline constexpr int kCounter = 30;      // the HUD's counters; the boot screen's line
inline constexpr int kCaption = 24;      // the objective line under the level caption
inline constexpr int kIconCaption = 20;  // under the menus' round buttons
}  // namespace FontSize

// Points of a rectangle: (0, 0) bottom left, (1, 1) top right.
namespace Anchor {
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// Height of the banner strip the ad network shows at the top of every screen but the loading
// screen; what must stay visible sits below it.
inline constexpr float kBannerHeight = 50;

// The height, in a dialog's own units, of the screen its panel is laid out on and slides across.
inline constexpr float kDialogFrameHeight = 720;

// A HUD bar: a rounded shade `size` big, an icon `iconSize` square at `iconLeft` from its left
// edge, and a label `labelSize` big at `labelLeft`, both centred on the bar's height.
struct HudBarStyle {
  Vector2 size;
  float iconLeft;
  float iconSize;
  float labelLeft;
  Vector2 labelSize;
  int fontSize;
};
// The fish, coin and health counters.
inline constexpr HudBarStyle kCounterBar{{230, 52}, 6, 44, 60, {160, 44}, FontSize::kCounter};
// The countdown: a little taller, with larger digits.
inline constexpr HudBarStyle kClockBar{{220, 60}, 8, 44, 62, {150, 50}, FontSize::kClock};

}  // namespace SceneKit
