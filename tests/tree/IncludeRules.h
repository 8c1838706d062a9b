// The include rules of the tree, checked file by file: the engine (platform/) never includes a
// game folder; the game's folders never include a module's internal/ header nor a header of the
// libraries the engine wraps (SDL, GL, Bullet, Recast/Detour, OpenAL, SQLite); platform/core
// includes nothing but itself, platform/math and the standard library. Every breach is reported
// with its file (relative to the root) and line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct IncludeBreach {
  std::string file;     // relative to the root, with '/'
  int line = 0;         // from 1
  std::string include;  // as written: "Scripts/Sfx.h" or <SDL2/SDL.h>
  std::string rule;     // which rule it breaks

  // "platform/core/Log.cpp:12: includes <SDL2/SDL.h>: platform/core includes ..."
  std::string ToString() const;
};

// Every breach under `root` (the repository's top folder), in file and line order. A folder of
// the tree that is missing is simply not there to check.
std::vector<IncludeBreach> CheckIncludes(const std::filesystem::path& root);

// The breaches of one file's text, as if it stood at `file` (relative to the root); relative
// includes are resolved against `root`.
std::vector<IncludeBreach> CheckFileIncludes(const std::filesystem::path& root,
                                             const std::string& file, const std::string& text);
