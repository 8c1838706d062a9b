// What every fuzz target of a settings file checks, whichever file it is: the game reads the
// fuzzed bytes as its file (with one more line at the end that sets `plantedKey` to a value no
// log line may show, since a value may be a secret key), never rewrites the player's file, and
// logs one line per report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/World.h"
#include "tests/fuzz/FuzzFolder.h"

template <class Read>
void FuzzSettingsFile(const uint8_t* data, size_t size, const FuzzFolder& folder,
                      const std::string& fileName, const std::string& plantedKey, Read read) {
  static const std::string kSecret = "planted-secret-5f1d";
  folder.Reset();
  const std::string fuzzed(reinterpret_cast<const char*>(data), size);
  const std::string bytes = fuzzed + "\n" + plantedKey + " = " + kSecret + "\n";
  const std::string file = folder.Write(fileName, bytes);

  World world;
  world.log.echo = false;
  world.application.dataPath = folder.path.string();
  read(world);

  std::ifstream in(file, std::ios::binary);
  if (std::string(std::istreambuf_iterator<char>(in), {}) != bytes) std::abort();
  const bool secretInFuzz = fuzzed.find(kSecret) != std::string::npos;
  for (const Log::Line& l : world.log.lines()) {
    if (l.text.find('\n') != std::string::npos) std::abort();
    if (!secretInFuzz && l.text.find(kSecret) != std::string::npos) std::abort();
  }
}
