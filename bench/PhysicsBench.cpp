// One physics step with 100 dynamic bodies (spheres, boxes and capsules) swimming over a seabed
// of 20,000 triangles, 200 m by 200 m (goal: at most 1 ms per step). The bodies are driven
// every step like the whale, so none of them falls asleep.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Keeps its body moving along the seabed, turning slowly, as a swimming whale does.
struct Swimmer : Component {
  Rigidbody* body = nullptr;
  float heading = 0;
  void FixedUpdate() override {
    heading += 0.01f;
    Vector3 v = body->velocity();
    body->SetVelocity({4 * std::sin(heading), v.y, 4 * std::cos(heading)});
  }
};

void BuildSeabed(World& world) {
  const int n = 100;  // 100 x 100 cells, two triangles each
  const float size = 200;
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      float x = -size / 2 + size * i / n, z = -size / 2 + size * j / n;
      v.push_back({x, 1.5f * std::sin(x * 0.15f) * std::cos(z * 0.11f), z});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
      t.insert(t.end(), {a, c, b, b, c, d});
    }
  world.CreateObject("Seabed")->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(t));
}

void BM_StepWith100BodiesOverA20000TriangleSeabed(benchmark::State& state) {
  World world;
  world.log.echo = false;
  BuildSeabed(world);
  for (int i = 0; i < 100; ++i) {
    GameObject* o = world.CreateObject("Body");
    o->transform().localPosition = {-90.0f + 18.0f * (i % 10), 3, -90.0f + 18.0f * (i / 10)};
    switch (i % 3) {
      case 0:
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        break;
      case 1:
        o->AddComponent<BoxCollider>()->size = {1, 0.6f, 1.4f};
        break;
      default:
        o->AddComponent<CapsuleCollider>()->direction = 2;
        break;
    }
    auto* swimmer = o->AddComponent<Swimmer>();
    swimmer->body = o->AddComponent<Rigidbody>();
    swimmer->heading = 0.3f * i;
  }
  // Let them land first: the figure is for bodies in contact with the seabed.
  for (int i = 0; i < 100; ++i) world.Frame(Time::fixedDeltaTime);
  for (auto _ : state) world.Frame(Time::fixedDeltaTime);
}
BENCHMARK(BM_StepWith100BodiesOverA20000TriangleSeabed)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
