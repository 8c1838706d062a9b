// Navigation costs: one frame of 200 agents patrolling routes over a 200 m by 200 m surface
// (goal: at most 1 ms per frame), and building the surface of a 200 m by 200 m level, both the
// flat surface the prey swims on and a 20,000-triangle seabed (goal: at most 200 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/Navigation.h"

namespace {

constexpr float kSize = 200;
constexpr float kDepth = -8;

// The prey's patrol: on to the next point whenever the agent is within 0.5 of the current one.
struct Patrol : Component {
  NavMeshAgent* agent = nullptr;
  std::vector<Vector3> points;
  size_t next = 0;
  void Start() override {
    agent->autoBraking = false;
    GoOn();
  }
  void Update() override {
    if (!agent->pathPending() && agent->remainingDistance() < 0.5f) GoOn();
  }
  void GoOn() {
    agent->SetDestination(points[next]);
    next = (next + 1) % points.size();
  }
};

void BM_FrameWith200PatrollingAgents(benchmark::State& state) {
  World world(7);
  world.log.echo = false;
  world.CreateObject("Sea")->AddComponent<NavMeshSource>()->MakeRectangle(kSize, kSize, kDepth);
  for (int i = 0; i < 200; ++i) {
    GameObject* o = world.CreateObject("Fish");
    auto* patrol = o->AddComponent<Patrol>();
    // Routes of four points in a 40 m square around a home spot; the squares overlap, so the
    // fish meet and avoid each other.
    Vector3 home{world.random.Range(-80.0f, 80.0f), kDepth, world.random.Range(-80.0f, 80.0f)};
    for (int k = 0; k < 4; ++k)
      patrol->points.push_back(
          home + Vector3{world.random.Range(-20.0f, 20.0f), 0, world.random.Range(-20.0f, 20.0f)});
    o->transform().localPosition = patrol->points[3];
    patrol->agent = o->AddComponent<NavMeshAgent>();
  }
  world.Get<Navigation>().Build();
  for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0);
  for (auto _ : state) world.Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith200PatrollingAgents)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_BuildFlatLevelSurface(benchmark::State& state) {
  World world;
  world.log.echo = false;
  world.CreateObject("Sea")->AddComponent<NavMeshSource>()->MakeRectangle(kSize, kSize, kDepth);
  Navigation& nav = world.Get<Navigation>();
  nav.cacheThresholdMs = std::numeric_limits<double>::infinity();  // build for real every time
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
}
BENCHMARK(BM_BuildFlatLevelSurface)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BuildSeabedSurface(benchmark::State& state) {
  World world;
  world.log.echo = false;
  auto* source = world.CreateObject("Seabed")->AddComponent<NavMeshSource>();
  const int n = 100;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      float x = -kSize / 2 + kSize * i / n, z = -kSize / 2 + kSize * j / n;
      source->vertices.push_back({x, 1.5f * std::sin(x * 0.15f) * std::cos(z * 0.11f), z});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
      source->triangles.insert(source->triangles.end(), {a, c, b, b, c, d});
    }
  Navigation& nav = world.Get<Navigation>();
  nav.cacheThresholdMs = std::numeric_limits<double>::infinity();
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
}
BENCHMARK(BM_BuildSeabedSurface)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
