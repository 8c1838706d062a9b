// The pictures of the screens around the levels (the boot screen, the loading screen and the
// menus), made once per run on first use and kept in world.resources, painted on worker
// threads. New pictures get a field here and a row in the table of MenuAssets.cpp; Pictures.h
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
};

// The promoted titles' banners, in the order of the game's links: painted after the pictures
// above, and apart from them, so that the main menu, which shows none, need not wait for them.
struct MenuBanners {
  Sprite* banners[3];
};

// The pictures that show the whales' skins: painted once the skins are, apart from the others
// so that the main menu, which shows none of them, need not wait for them.
struct MenuCards {
  Sprite* freeModeCard;
  Sprite* whaleCards[3];
};

// Makes every picture once per run and keeps it in world.resources; later calls return the same
// object (and pointers), valid as long as the world. The whale skins come from LevelAssets.
const MenuAssets& LoadMenuAssets(World& world);
// Starts painting the pictures that need no whale skin on worker threads, unless they are made
// or being made, so that the window can open meanwhile; LoadMenuAssets and LoadMenuBanners then
// take them.
void PaintMenuAssetsAhead(World& world);
// The banners, made once per run as LoadMenuAssets makes its pictures.
const MenuBanners& LoadMenuBanners(World& world);
// The same for the cards; the whale skins come from LevelAssets.
const MenuCards& LoadMenuCards(World& world);
