// The pictures of the screens around the levels (the boot screen and the menus to come), made
// once per run on first use and kept in world.resources, painted on a worker thread. New
// pictures get a field here and a row in the table of MenuAssets.cpp.
#pragma once

class World;
struct Sprite;

struct MenuAssets {
  Sprite* emblem;  // the fish under the game's name, 1:1 (128 px)
  // The menus' sea backdrop, opaque, 1:2 (128 × 256), meant to be stretched over the screen.
  Sprite* backdrop;
};

// Makes every picture once per run and keeps it in world.resources; later calls return the same
// object (and pointers), valid as long as the world.
const MenuAssets& LoadMenuAssets(World& world);
