// The fish of a level: each swims a loop of patrol points with its navigation agent, carries a
// trigger the whale's mouth meets, and sways its body as it goes. The reef fish of the ocean and
// the prey of a level's content are built here alike; the prey are spread over the middle of the
// level, ahead of the whale's start, in the three kinds by turns.
#pragma once

#include <string>

#include "platform/math/Vector3.h"

class GameObject;
class Material;
class Random;
class Transform;
class World;
struct LevelAssets;

// The skin of fish kind `kind` (0 to 2), one material per kind for the whole run.
Material* FishSkin(World& world, const LevelAssets& assets, int kind);

// A loop of `points` points, `radius` from `centre`, the first at angle `turn` (radians).
Transform* Route(World& world, Transform* parent, Vector3 centre, float radius, int points,
                 float turn);

// A fish of kind `kind` at `at` (local to `parent`) patrolling `route` at `speed`; `phase` sets
// its body's sway apart from its neighbours'.
GameObject* SwimmingFish(World& world, const LevelAssets& assets, Transform* parent,
                         const std::string& name, const std::string& tag, int kind, Vector3 at,
                         Transform* route, float speed, float phase);

// `count` prey fish (tag "Fish") under `level`, each on a loop of three points; where they go
// and how fast they swim is drawn from `place`, a fish at a time. `first` numbers the first one,
// so that fish added later take the kinds and sways that follow on.
void PlacePreyFish(World& world, Transform* level, int count, Random& place, int first = 0);
