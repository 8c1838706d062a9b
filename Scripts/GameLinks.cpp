#include "Scripts/GameLinks.h"

#include <memory>

#include "platform/core/World.h"

const GameLinks& GameLinks::Get(World& world) {
  if (const GameLinks* kept = world.resources.Get<GameLinks>("Settings/Links")) return *kept;
  return *world.resources.Add("Settings/Links", std::make_unique<GameLinks>());
}
