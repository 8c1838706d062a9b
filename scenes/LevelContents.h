// What each of the eleven level contents holds, as data: the objective's counters and targets,
// how many prey fish and coins are placed and where, the special object of the level (chest,
// barrel, net), the whale's start and whether the free-mode health display counts. Targets
// follow the objective texts; more prey and coins are placed than asked for, so that every
// target can be met with margin within the time limit.
#pragma once

#include <array>
#include <cstdint>

#include "GameState/LevelsData.h"
#include "platform/math/Vector3.h"

enum class LevelSpecial { None, Chest, Barrel, Net };

struct LevelContent {
  int level;
  bool fishLevel;
  int fishTarget;
  int fishPlaced;
  bool coinLevel;
  int coinTarget;  // -1: every coin placed
  int coinsPlaced;
  LevelSpecial special;
  Vector3 specialPosition;  // x, z; y is taken from the seabed for the chest and barrel
  bool health;              // free mode's health display
  uint32_t seed;            // where the prey and coins go
};

// Depth at which the prey swim (their navigation surface) and the whale starts.
inline constexpr float kPreyDepth = -18.0f;
// The whale's start, facing +z.
inline constexpr Vector3 kWhaleStart{0, kPreyDepth, -60};
// Half the size of the playable square; the level's walls stand there.
inline constexpr float kLevelHalfSize = 95.0f;

const std::array<LevelContent, LevelsData::levelCount>& LevelContents();
