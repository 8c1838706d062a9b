#include "scenes/LevelContents.h"

const std::array<LevelContent, LevelsData::levelCount>& LevelContents() {
  using S = LevelSpecial;
  // clang-format off
  static const std::array<LevelContent, LevelsData::levelCount> table{{
      // level fish  target placed  coins target placed  special      where            health seed
      {1,  true,  20, 32,  false, 0,  0,  S::None,   {0, 0, 0},     false, 101},
      {2,  false, 0,  0,   true,  20, 30, S::None,   {0, 0, 0},     false, 202},
      {3,  false, 0,  0,   false, 0,  0,  S::Chest,  {44, 0, 52},   false, 303},
      {4,  true,  40, 56,  false, 0,  0,  S::None,   {0, 0, 0},     false, 404},
      {5,  false, 0,  0,   true,  40, 56, S::None,   {0, 0, 0},     false, 505},
      {6,  false, 0,  0,   false, 0,  0,  S::Barrel, {6, 0, 18},    false, 606},
      {7,  true,  60, 80,  false, 0,  0,  S::None,   {0, 0, 0},     false, 707},
      {8,  false, 0,  0,   true,  -1, 45, S::None,   {0, 0, 0},     false, 808},
      {9,  false, 0,  0,   false, 0,  0,  S::Net,    {-8, -20, 22}, false, 909},
      {10, true,  60, 80,  true,  60, 80, S::None,   {0, 0, 0},     false, 1010},
      // Free mode counts both but never completes: the targets are out of reach on purpose.
      {11, true,  1000000, 50, true, 1000000, 40, S::None, {0, 0, 0}, true, 1111},
  }};
  // clang-format on
  return table;
}
