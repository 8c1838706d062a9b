// What a fish costs: level 10 played headless with 80 (its own), 160, 320, 640 and 1280 prey
// fish, the extra ones placed the way the level places its own, over the same ground (so the
// crowd grows denser too). The whale swims ahead and then circles through the fish while the
// update is timed, frame by frame, for 600 frames in play. The counts run in turns, five rounds;
// each figure is the median over the rounds of that round's median, 90th and 99th percentile.
// Goal: at most 1 ms a frame with 1280 fish, and no faster growth than the number of fish.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "bench/BenchKit.h"
#include "platform/app/GameContent.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "scenes/PreyFish.h"

namespace {

using namespace BenchKit;

constexpr int kLevelFish = 80;  // level 10's own
const int kCounts[] = {80, 160, 320, 640, 1280};
constexpr int kRounds = 5;
constexpr int kMeasuredFrames = 600;

// Into play past the objective dialog, then ahead for two seconds and round in a wide circle.
const char* kPlay = R"(set state levelNum 10
goto Level
frames 1
until active OkButton 10
tap OkClicked
wait 0.5
hold space
wait 2
joystick 0.35 0
frames 1000000
)";

struct Figures {
  double median, p90, p99;
  int fishLeft;
};

Figures Play(GameContent& content, int fish) {
  std::string error;
  auto script = Script::Parse(kPlay, "fish_bench", content.StateFields(), error);
  if (!script) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return {};
  }
  auto world = MakeWorld(content);
  Constansts::Reset();
  ScriptRunner runner(*world, content, std::move(*script));
  bool placed = false;
  std::vector<double> frames;
  int tick = 0;
  while (frames.size() < kMeasuredFrames && runner.Tick()) {
    GameObject* level = world->Find("Level10");
    if (!placed && level) {
      Random place(4242);
      world->Build([&] {
        PlacePreyFish(*world, &level->transform(), fish - kLevelFish, place, kLevelFish);
      });
      placed = true;
    }
    auto t = Clock::now();
    world->Frame(1.0 / Time::gameFrameRate);
    // Timed from the moment the whale sets off (the script's fourth second of play).
    if (placed && ++tick > 4 * Time::gameFrameRate) frames.push_back(Ms(Clock::now() - t));
  }
  const int left = static_cast<int>(world->FindGameObjectsWithTag("Fish").size());
  return {Median(frames), Percentile(frames, 0.9), Percentile(frames, 0.99), left};
}

}  // namespace

// fish_bench [COUNT]: with a count, one round of that many fish only (for a profiler).
int main(int argc, char** argv) {
  auto content = CreateGameContent();
  std::vector<int> counts(std::begin(kCounts), std::end(kCounts));
  int rounds = kRounds;
  if (argc == 2) {
    counts = {std::max(kLevelFish, std::atoi(argv[1]))};
    rounds = 1;
  }
  std::vector<std::vector<Figures>> runs(counts.size());
  for (int round = 0; round < rounds; ++round)
    for (size_t i = 0; i < counts.size(); ++i) runs[i].push_back(Play(*content, counts[i]));

  std::printf("%6s %10s %8s %8s %9s %10s\n", "fish", "update ms", "p90", "p99", "fish left",
              "us a fish");
  for (size_t i = 0; i < counts.size(); ++i) {
    std::vector<double> median, p90, p99, left;
    for (const Figures& f : runs[i]) {
      median.push_back(f.median);
      p90.push_back(f.p90);
      p99.push_back(f.p99);
      left.push_back(f.fishLeft);
    }
    const double m = Median(median);
    std::printf("%6d %10.3f %8.3f %8.3f %9.0f %10.3f\n", counts[i], m, Median(p90), Median(p99),
                Median(left), m * 1000 / counts[i]);
  }
  return 0;
}
