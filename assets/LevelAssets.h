// The models and textures of the level scene, generated in code: nothing is downloaded or drawn
// by hand, and the same run gives the same pixels and vertices every time.
//
// Models use the engine's frame (+z forward, +y up, x right). Creatures and pickups are centred
// on their origin; the sea-floor scenery (rocks, coral, seaweed) stands on it (y = 0 is the
// floor); the oil rises from its origin (set it on the barrel's lid, 0.9 above the barrel's
// centre). Creatures face +z with the mouth at the front and carry texture coordinates for their
// skins (BodyShape.h); everything else is coloured by its vertices.
//
// Made once per run on first use and kept in world.resources; the textures are painted on
// worker threads while the meshes are built (joined before LoadLevelAssets returns).
#pragma once

#include "platform/math/Color.h"

class Mesh;
class Texture2D;
class World;

struct LevelAssets {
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
  // textures
  Texture2D* whaleSkins[3];  // 0 humpback, 1 orca, 2 golden beluga; for whale and babyWhale
  Texture2D* sand;           // tiles; the seabed's uv runs one repeat per 8 units
  Color sandAverage;         // the sand's mean colour, for the sand too far off to show its grain
  Texture2D* fishSkins[3];   // for fish[0..2]
};

// Makes every model and texture once per run and keeps it in world.resources; later calls
// return the same object (and pointers), valid as long as the world.
const LevelAssets& LoadLevelAssets(World& world);
// Starts painting the textures on worker threads unless they are made or being made, so that
// the window can open meanwhile; LoadLevelAssets then takes them.
void PaintLevelAssetsAhead(World& world);
