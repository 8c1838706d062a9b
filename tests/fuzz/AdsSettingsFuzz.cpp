// Any bytes as the ads settings file, read as the game reads it: building the ad coordinator's
// template from it never crashes, leaves the player's file exactly as it was, keeps every
// setting it takes within its range, logs one line per report, and never logs a value (a value
// may be a secret key: the one planted at the end of the file must not reach the log).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

constexpr const char* kSecret = "planted-secret-5f1d";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Within(float v, float lo, float hi) {
  return std::isfinite(v) && v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder("ads");
  folder.Reset();
  const std::string fuzzed(reinterpret_cast<const char*>(data), size);
  const std::string bytes = fuzzed + "\nnetwork2.MaxSdkKey = " + kSecret + "\n";
  const std::string file = folder.Write(kAdsSettingsFile, bytes);

  World world;
  world.log.echo = false;
  world.application.dataPath = folder.path.string();
  if (!BuildAdsManagerTemplate(world)) std::abort();

  if (ReadAll(file) != bytes) std::abort();
  const AdsRuntime::Settings& s = world.Get<AdsRuntime>().settings;
  for (const AdsRuntime::NetworkSettings* n : {&s.first, &s.mediation})
    if (!Within(n->fillRate, 0, 1) || !Within(n->latency, 0, 60)) std::abort();
  const bool secretInFuzz = fuzzed.find(kSecret) != std::string::npos;
  for (const Log::Line& l : world.log.lines()) {
    if (l.text.find('\n') != std::string::npos) std::abort();
    if (!secretInFuzz && l.text.find(kSecret) != std::string::npos) std::abort();
  }
  return 0;
}
