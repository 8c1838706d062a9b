// One number for the state of the scene tree, for the automation `hash` command and the
// determinism tests: two runs of the same script with the same seed must give the same hash
// after the same frames. It covers every object in hierarchy order, inactive and persistent ones
// included: its name, its own active flag and the exact bits of its local position, rotation and
// scale. A change in any of them, anywhere, changes the hash (FNV-1a, 64 bits).
#pragma once

#include <cstdint>
#include <string>

class World;

struct SceneHash {
  uint64_t value = 0;
  int objects = 0;

  static SceneHash Of(const World& world);
  // "hash 0123456789abcdef, 312 objects, frame 600"
  std::string Describe(int frame) const;
};
