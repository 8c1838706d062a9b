// Any bytes as the ads settings file, read as the game reads it: building the ad coordinator's
// template from it never crashes, leaves the file as it was, logs one line per report and no
// value, and keeps every setting of the ad stand-ins within its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/ads/AdsRuntime.h"
#include "scenes/Scenes.h"
#include "tests/fuzz/SettingsFileFuzz.h"

namespace {

bool Within(float v, float lo, float hi) {
  return std::isfinite(v) && v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder("ads");
  FuzzSettingsFile(data, size, folder, kAdsSettingsFile, "network2.MaxSdkKey", [](World& world) {
    if (!BuildAdsManagerTemplate(world)) std::abort();
    const AdsRuntime::Settings& s = world.Get<AdsRuntime>().settings;
    for (const AdsRuntime::NetworkSettings* n : {&s.first, &s.mediation})
      if (!Within(n->fillRate, 0, 1) || !Within(n->latency, 0, 60)) std::abort();
  });
  return 0;
}
