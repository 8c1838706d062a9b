// The pictures of the screens around the levels (the boot screen, the loading screen and the
// menus), made once per run on first use and kept in world.resources, painted on a worker
// thread. New pictures get a field here and a row in the table of MenuAssets.cpp; Pictures.h
// gives each picture's proportions.
#pragma once

class World;
struct Sprite;

struct MenuAssets {
  Sprite* backdrop;
  Sprite* title;  // "WHALE"
  Sprite* play;
  Sprite* settings;
  Sprite* rate;
  Sprite* moreGames;
  Sprite* privacyPolicy;
  Sprite* socialPage;
  Sprite* back;
  Sprite* next;
  Sprite* video;
  Sprite* lock;
  Sprite* levelTile;
  Sprite* selectedFrame;
  Sprite* careerCard;
  Sprite* freeModeCard;
  Sprite* whaleCards[3];
  Sprite* banners[3];  // the promoted titles, in the order of the game's links
};

// Makes every picture once per run and keeps it in world.resources; later calls return the same
// object (and pointers), valid as long as the world. The whale skins come from LevelAssets.
const MenuAssets& LoadMenuAssets(World& world);
