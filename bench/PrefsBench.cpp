// Cost of one committed SetInt on a settings file in /tmp and of GetInt from the memory copy.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace {

// A settings file in a fresh folder under /tmp, removed afterwards.
struct BenchStore {
  World world;
  std::filesystem::path dir;
  std::unique_ptr<Prefs> prefs;

  BenchStore() {
    world.log.echo = false;
    std::string pattern = "/tmp/prefs-bench-XXXXXX";
    if (mkdtemp(pattern.data())) dir = pattern;
    prefs = std::make_unique<Prefs>(world, (dir / "prefs.db").string());
  }
  ~BenchStore() {
    prefs.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The game's own keys, so that the table has its real size.
const std::vector<std::string> kKeys = {
    "Sfx",      "Mfx",         "Coins",          "Unlocked Levels", "DidRate",         "RateCount",
    "Ad Count", "CB Ad count", "Loading Banner", "Whale",           "Whale Unlocked1", "Img Num"};

void BM_SetIntCommit(benchmark::State& state) {
  BenchStore store;
  if (!store.prefs->persistent()) {
    state.SkipWithError("the settings file could not be opened");
    return;
  }
  int value = 0;
  size_t i = 0;
  for (auto _ : state) {
    store.prefs->SetInt(kKeys[i], ++value);
    i = (i + 1) % kKeys.size();
  }
}
BENCHMARK(BM_SetIntCommit)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_GetInt(benchmark::State& state) {
  BenchStore store;
  for (size_t k = 0; k < kKeys.size(); ++k) store.prefs->SetInt(kKeys[k], static_cast<int>(k));
  size_t i = 0;
  for (auto _ : state) {
    // Every other read names a key that was never written, the default case.
    benchmark::DoNotOptimize(store.prefs->GetInt(i % 2 ? kKeys[i % kKeys.size()] : "Never Set", 1));
    ++i;
  }
}
BENCHMARK(BM_GetInt)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
