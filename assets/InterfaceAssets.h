// The pictures of the level's interface: the HUD's icons and buttons, the dialogs' panel and
// buttons, and the lettering of the level captions and of "TIME UP!". Pictures are RGBA on
// transparent backgrounds. The interface stretches sprites to their rectangles, so give each
// about the proportions of its picture:
//   icons, pause button, joystick handle 1:1 (128 px); move button, joystick background 1:1;
//   bar 4:1 (256 × 64); panel 4:3 (512 × 384); buttons 8:3 (256 × 96); stars and toggles 1:1
//   (128 px); level captions about
//   5.5:1 (all the same size, so one image can show any of them); time-up about 4.5:1.
//
// Made once per run on first use and kept in world.resources, painted on worker threads.
#pragma once

class World;
struct Sprite;

struct InterfaceAssets {
  Sprite* fishIcon;
  Sprite* coinIcon;
  Sprite* clockIcon;
  Sprite* heartIcon;
  Sprite* barBackground;  // rounded, see-through bar behind a counter
  Sprite* pauseButton;
  Sprite* moveButton;  // a round button with a forward arrow
  Sprite* joystickBackground;
  Sprite* joystickHandle;
  Sprite* panel;     // dialog panel, rounded with a border
  Sprite* button;    // generic green button, rounded
  Sprite* okButton;  // the button with "OK" on it
  Sprite* white;     // plain white, for tinted rectangles
  // the dialogs'
  Sprite* star;        // gold, 1:1
  Sprite* starSocket;  // the dark socket a star lands in
  Sprite* soundOn;     // round toggles, 1:1
  Sprite* soundOff;
  Sprite* musicOn;
  Sprite* musicOff;
  Sprite* blueButton;  // pill faces like `button`, 8:3
  Sprite* redButton;
  Sprite* controls;  // round like the toggles, 1:1: opens the controls dialog
};

// The level's lettering, apart from the pictures above, which the menus show too: only a level
// waits for it.
struct LevelCaptions {
  Sprite* levelCaptions[10];  // "LEVEL 1" … "LEVEL 10"
  Sprite* timeUp;             // "TIME UP!"
};

// Makes every picture once per run and keeps it in world.resources; later calls return the same
// object (and pointers), valid as long as the world.
const InterfaceAssets& LoadInterfaceAssets(World& world);
// The same for the lettering.
const LevelCaptions& LoadLevelCaptions(World& world);
// Starts painting the pictures and the lettering on worker threads unless they are made or being
// made, so that a scene can make its models meanwhile; LoadInterfaceAssets and LoadLevelCaptions
// then take them.
void PaintInterfaceAssetsAhead(World& world);
