#include "Scripts/Vibration.h"

#include "GameState/ControlSettings.h"
#include "platform/core/World.h"
#include "platform/input/Rumble.h"
#include "platform/prefs/Prefs.h"

namespace Vibration {
namespace {

void Pulse(World& world, const char* name, float seconds, float strength) {
  if (ControlSettings::Read(world.Get<Prefs>()).vibration)
    world.Get<Rumble>().Play(name, seconds, strength);
}

}  // namespace

void Short(World& world) {
  // Felt as a tap, over well before the next bite.
  Pulse(world, kShort, 0.06f, 0.5f);
}

void Long(World& world) {
  Pulse(world, kLong, 0.4f, 0.8f);
}

}  // namespace Vibration
