// Every model and picture of the level scene, generated in code: nothing is downloaded or drawn
// by hand, and the same run gives the same pixels and vertices every time.
//
// Models use the engine's frame (+z forward, +y up, x right). Creatures and pickups are centred
// on their origin; the sea-floor scenery (rocks, coral, seaweed) stands on it (y = 0 is the
// floor); the oil rises from its origin (set it on the barrel's lid, 0.9 above the barrel's
// centre). Creatures face +z with the mouth at the front and carry texture coordinates for their
// skins (BodyShape.h); everything else is coloured by its vertices.
//
// Pictures are RGBA; icons and buttons have transparent backgrounds. The interface stretches
// sprites to their rectangles, so give each about the proportions of its picture:
//   icons, pause button, joystick handle 1:1 (128 px); move button, joystick background 1:1;
//   bar 4:1 (256 × 64); panel 4:3 (512 × 384); buttons 8:3 (256 × 96); level captions about
//   5.5:1 (all the same size, so one image can show any of them); time-up about 4.5:1.
//
// Made once per run on first use and kept in world.resources; textures are painted on worker
// threads (pure functions, joined before LoadGameAssets returns) to keep the first load short.
#pragma once

#include "assets/Seabed.h"

class Mesh;
class Texture2D;
class World;
struct Sprite;

struct GameAssets {
  // models
  Mesh* whale;         // 8 units long, mouth at z ≈ +4; flukes, flippers, dorsal fin
  Mesh* babyWhale;     // 3 units long, rounder
  Mesh* fish[3];       // mackerel 1.3, clownfish 1.0, butterflyfish 1.1 units long
  Mesh* coin;          // 1.2 across, faces ±z
  Mesh* chest;         // 1.8 wide, lid open on a heap of gold
  Mesh* barrel;        // 1.2 across, 1.8 tall, standing on y
  Mesh* oilSlick;      // a black plume about 3 units tall
  Mesh* net;           // a rope cage 3 × 2.6 × 5 with floats and a hauling rope on top
  Mesh* rocks[3];      // boulders about 3, 5 and 8 units across
  Mesh* coral[2];      // 0 branching, 1 a fan
  Mesh* seaweed;       // a kelp strand about 4 units tall
  Mesh* waterSurface;  // 400 × 400 at y = 0, facing down; uv spans it once
  // textures and sprites
  Texture2D* whaleSkins[3];   // 0 humpback, 1 orca, 2 golden beluga; for whale and babyWhale
  Texture2D* sand;            // tiles; the seabed's uv runs one repeat per 8 units
  Texture2D* fishSkins[3];    // for fish[0..2]
  Sprite* levelCaptions[10];  // "LEVEL 1" … "LEVEL 10"
  Sprite* timeUp;             // "TIME UP!"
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
};

// Makes every model and picture once per run and keeps it in world.resources; later calls
// return the same object (and pointers), valid as long as the world.
const GameAssets& LoadGameAssets(World& world);
