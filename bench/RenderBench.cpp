// Frames per second, renderer CPU milliseconds per frame and draw calls for a level-like scene at
// 1280 x 720 on Mesa's llvmpipe with two rasterising threads: a 20,000-triangle seabed, the water
// surface, 60 fish, 60 coins, 20 rocks (combined into one mesh, as static scenery is), the
// swimming whale, 30 interface elements and 10 text labels, under fog. Each frame is waited for
// in one variant; the other lets frames overlap as a game loop does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCombiner.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay2D.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

// The interface: 29 small sprites from three pictures, one large raw image and ten labels.
struct Hud : OverlaySource {
  std::unique_ptr<Texture2D> sprites[3], video;
  Hud() {
    for (int i = 0; i < 3; ++i)
      sprites[i] = Texture2D::Solid({0.3f * i, 0.8f, 1 - 0.3f * i, 0.9f}, 64, 64);
    video = Texture2D::Solid({0.9f, 0.9f, 0.9f, 1}, 512, 256);
  }
  void DrawOverlay(Overlay2D& o) override {
    for (int i = 0; i < 30; ++i) {
      const float x = 20 + (i % 10) * 120.0f, y = 20 + (i / 10) * 70.0f;
      const Texture2D* t = i == 15 ? video.get() : sprites[i % 3].get();
      o.DrawQuad({Vector2(x, y), Vector2(x + 100, y), Vector2(x + 100, y + 50), Vector2(x, y + 50)},
                 t, {0, 0, 1, 1}, Color::white());
    }
    for (int i = 0; i < 10; ++i)
      o.DrawText(i % 2 ? "COINS 120 / 300" : "EAT 10 FISH  00:42",
                 {20.0f + (i % 5) * 250.0f, 600.0f - (i / 5) * 60.0f, 240, 50}, 20.0f + i % 3 * 4,
                 Color::white(), TextAnchor::MiddleLeft, false);
  }
};

struct Level {
  RenderWindow& window;
  World world;
  Hud hud;
  GameObject* whale = nullptr;
  GameObject* camera = nullptr;
  std::vector<GameObject*> fish, coins;

  template <class T>
  T* Keep(std::unique_ptr<T> r) {
    static int n = 0;
    return world.resources.Add("bench" + std::to_string(n++), std::move(r));
  }
  GameObject* Object(Mesh* mesh, Material* mat, Vector3 pos, Vector3 scale = Vector3::one()) {
    GameObject* o = world.CreateObject("o");
    o->transform().localPosition = pos;
    o->transform().localScale = scale;
    o->AddComponent<MeshFilter>()->mesh = mesh;
    o->AddComponent<MeshRenderer>()->material = mat;
    return o;
  }

  explicit Level(RenderWindow& w) : window(w) {
    world.log.echo = false;
    world.screen.size = {1280, 720};
    RenderSettings& rs = world.Get<RenderSettings>();
    rs.fog = true;
    rs.fogDensity = 0.012f;
    rs.fogColor = {0.1f, 0.35f, 0.5f, 1};
    rs.fogDeepColor = {0.02f, 0.08f, 0.15f, 1};
    rs.fogSurfaceHeight = 25;
    rs.fogDeepRange = 60;
    rs.ambientLight = {0.3f, 0.35f, 0.4f, 1};
    GameObject* sun = world.CreateObject("Light");
    sun->transform().SetLocalEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();

    // Seabed: 100 x 100 cells, 20,000 triangles, gently rolling, sand tiled over it.
    auto bed = Primitives::Plane(400, 400, 100, 100);
    for (Vector3& v : bed->vertices) v.y = 2 * std::sin(v.x * 0.05f) * std::cos(v.z * 0.07f);
    bed->RecalculateNormals();
    bed->RecalculateBounds();
    auto sand = Texture2D::Solid({0.85f, 0.8f, 0.6f, 1}, 128, 128);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x)
        if ((x * 7 + y * 13) % 11 == 0) sand->SetPixel(x, y, {0.7f, 0.65f, 0.5f, 1});
    auto* bedMat = Keep(std::make_unique<Material>("Lit"));
    bedMat->mainTexture = Keep(std::move(sand));
    bedMat->mainTextureScale = {20, 20};
    Object(Keep(std::move(bed)), bedMat, {0, -10, 0});
    Object(Keep(Primitives::Plane(400, 400)),
           Keep(std::make_unique<Material>("Water", Color{0.4f, 0.7f, 0.9f, 1})), {0, 25, 0});

    Mesh* fishMesh = Keep(Primitives::Sphere(0.5f, 12));
    Material* fishMats[2] = {Keep(std::make_unique<Material>("Lit", Color{1, 0.5f, 0.2f, 1})),
                             Keep(std::make_unique<Material>("Lit", Color{0.9f, 0.9f, 0.3f, 1}))};
    for (int i = 0; i < 60; ++i)
      fish.push_back(Object(fishMesh, fishMats[i % 2], {0, 0, 0}, {0.5f, 0.6f, 1.5f}));
    Mesh* coinMesh = Keep(Primitives::Cylinder(0.6f, 0.15f, 24));
    Material* gold = Keep(std::make_unique<Material>("Lit", Color{1, 0.8f, 0.1f, 1}));
    for (int i = 0; i < 60; ++i) {
      GameObject* c = Object(
          coinMesh, gold, {(i % 12) * 6.0f - 33, -4.0f + (i / 12) * 2.0f, 15.0f + (i / 12) * 8.0f});
      c->transform().SetLocalEulerAngles({90, 0, 0});
      coins.push_back(c);
    }
    // Rocks: twenty parts merged into one mesh under a group, drawn once.
    GameObject* rocks = Object(
        nullptr, Keep(std::make_unique<Material>("Lit", Color{0.45f, 0.42f, 0.4f, 1})), {0, 0, 0});
    Mesh* rockMesh = Keep(Primitives::Sphere(1.5f, 10));
    std::vector<MeshFilter*> parts;
    for (int i = 0; i < 20; ++i) {
      GameObject* r = Object(rockMesh, nullptr, {(i % 5) * 15.0f - 30, -9, 10.0f + (i / 5) * 12.0f},
                             {1.5f, 1, 1.2f});
      r->transform().SetParent(&rocks->transform());
      parts.push_back(r->GetComponent<MeshFilter>());
    }
    rocks->GetComponent<MeshFilter>()->mesh =
        Keep(MeshCombiner::Combine(parts, &rocks->transform()));
    for (MeshFilter* p : parts) p->gameObject().SetActive(false);

    // The whale: a long bending body, swimming.
    auto body = Primitives::Sphere(1, 24);
    for (Vector3& v : body->vertices) v = {v.x * 1.2f, -v.z, v.y * 5};
    body->RecalculateNormals();
    body->RecalculateBounds();
    whale = world.CreateObject("Whale");
    auto* skin = whale->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = Keep(std::move(body));
    skin->material = Keep(std::make_unique<Material>("Lit", Color{0.3f, 0.4f, 0.55f, 1}));
    auto* animator = whale->AddComponent<Animator>();
    animator->AddClip("Idle", SkinnedMeshRenderer::WaveClip(0.02f, 0.4f));
    animator->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.06f, 1.2f),
                      Animator::WhileBool("Swim"), 0.3f);
    animator->SetBool("Swim", true);

    camera = world.CreateObject("Main Camera");
    Camera* cam = camera->AddComponent<Camera>();
    cam->backgroundColor = rs.fogColor;
    world.Get<OverlayList>().Add(&hud);
    world.Install(std::make_unique<Renderer>(world, window));
  }

  // One frame; `wait` also waits until it has been drawn to the last pixel.
  void Step(bool wait) {
    const float t = static_cast<float>(world.time.time);
    whale->transform().localPosition = {std::sin(t * 0.2f) * 10, 0, 10 + t};
    for (size_t i = 0; i < fish.size(); ++i) {
      const float a = t * 0.5f + static_cast<float>(i) * 0.7f;
      fish[i]->transform().localPosition = {
          std::cos(a) * (8 + i % 7 * 3.0f), -6 + (i % 5) * 1.5f,
          whale->transform().localPosition.z + 10 + std::sin(a) * (6 + i % 4 * 3.0f)};
      fish[i]->transform().SetLocalEulerAngles({0, -a * 57.3f, 0});
    }
    for (GameObject* c : coins) c->transform().Rotate({0, 0, 2});
    camera->transform().localPosition = whale->transform().localPosition + Vector3(0, 5, -12);
    camera->transform().LookAt(whale->transform().localPosition + Vector3(0, 2, 0));
    // The renderer hands each frame to the rasteriser itself (the offscreen window's swap does
    // not).
    world.Frame(1.0 / 60.0);
    if (wait) window.Finish();
  }
};

RenderWindow* BenchWindow() {
  static std::unique_ptr<RenderWindow> window;
  if (!window) {
    // Before SDL and Mesa start: llvmpipe reads its thread count when the context is made.
    setenv("LP_NUM_THREADS", "2", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    RenderWindow::Options options;
    options.vsync = false;
    std::string error;
    window = RenderWindow::Open(options, error);
    if (!window) fprintf(stderr, "render_bench: %s\n", error.c_str());
  }
  return window.get();
}

void BM_LevelFrame(benchmark::State& state) {
  RenderWindow* window = BenchWindow();
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  Level level(*window);
  const bool wait = state.range(0) != 0;
  for (int i = 0; i < 10; ++i) level.Step(true);  // uploads and caches warm up
  // WHALE_BENCH_SHOT=file.png saves a picture of the scene, to see what is measured.
  if (const char* shot = getenv("WHALE_BENCH_SHOT")) {
    level.world.TryGet<Renderer>()->CaptureNextFrame(shot);
    level.Step(true);
  }
  const auto* renderer = level.world.TryGet<Renderer>();
  double cpuMs = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    level.Step(wait);
    cpuMs += renderer->cpuMilliseconds();
    drawCalls = renderer->drawCalls();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["renderer_cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = drawCalls;
  if (!wait) window->Finish();  // the frames still queued belong to the measured time
  state.SetLabel(std::string(wait ? "each frame waited for; " : "frames pipelined; ") +
                 window->glVersion());
}
// Arg 0: frames follow one another as in the game loop (the CPU prepares the next frame while
// the rasteriser threads draw the last); arg 1: each frame is drawn to the end before the next.
BENCHMARK(BM_LevelFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
