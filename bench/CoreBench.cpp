// Frame cost of the engine core: 10,000 active objects each with one trivial component (goal:
// at most 1 ms per frame on one core), and 10,000 waiting timed sequences all resumed in one
// frame (goal: at most 50 ns each).
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += world().time.deltaTime * 90.0f; }
};

void BM_FrameWith10000Objects(benchmark::State& state) {
  World world;
  world.log.echo = false;
  world.Build([&] {
    for (int i = 0; i < 10000; ++i) world.CreateObject("Fish")->AddComponent<Spinner>();
  });
  world.Frame(1.0 / 60.0);
  for (auto _ : state) world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith10000Objects)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

struct Waiter : Component {
  int resumed = 0;
  Coroutine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      ++resumed;
    }
  }
};

// Each iteration is one frame in which all 10,000 sequences resume; the figure per sequence is
// the frame time divided by 10,000 (the frame's other work is a few microseconds).
void BM_Resume10000Sequences(benchmark::State& state) {
  World world;
  world.log.echo = false;
  auto* waiter = world.CreateObject("Waiter")->AddComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) waiter->StartCoroutine(waiter->EveryFrame());
  for (auto _ : state) world.Frame(1.0 / 60.0);
  // Seconds per resumed sequence, printed with an SI prefix ("45n" = 45 ns).
  state.counters["per_sequence"] = benchmark::Counter(
      10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resume10000Sequences)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
