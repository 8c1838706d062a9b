// What a lost GL context costs the player coming back to the game: in the main menu and in level 2
// (the level with the map view), drawn at 1280 x 720 (SDL's offscreen driver on llvmpipe with
// LP_NUM_THREADS=2), the first frame on a new context (everything made again: shaders, meshes,
// textures with their smaller levels, the interface's atlas, the kept map view) against an
// ordinary frame of the same run, each waited for to the last pixel; medians, 90th and 99th
// percentiles over 40 losses, and the resident memory those losses left behind.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "bench/BenchKit.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace {

using namespace BenchKit;

constexpr int kLosses = 40;
constexpr int kFrames = 40;

double FrameMs(World& world, RenderWindow& window) {
  auto t = Clock::now();
  world.Frame(1.0 / Time::gameFrameRate);
  window.Finish();
  return Ms(Clock::now() - t);
}

}  // namespace

int main() {
  auto window = OpenBenchWindow();
  if (!window) return 1;
  auto content = CreateGameContent();
  auto world = MakeWorld(*content);
  world->Install(std::make_unique<Renderer>(*world, *window));
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  std::printf("%-10s %-26s %-26s %6s %14s\n", "", "ordinary frame ms",
              "first frame after a loss ms", "ratio", "memory kept");
  std::printf("%-10s %8s %8s %8s %8s %8s %8s\n", "scene", "p50", "p90", "p99", "p50", "p90", "p99");
  for (const char* scene : {"MainMenu", "Level"}) {
    Constansts::Reset();
    Constansts::levelNum = 2;
    world->LoadSceneNow(scene);
    // Until the menu's panel has come in and the textures' smaller levels have followed.
    for (int i = 0; i < 120; ++i) FrameMs(*world, *window);
    std::vector<double> frames, rebuilt;
    for (int i = 0; i < kFrames; ++i) frames.push_back(FrameMs(*world, *window));
    std::string error;
    long first = 0;
    for (int i = 0; i < kLosses; ++i) {
      if (!window->LoseContext(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      rebuilt.push_back(FrameMs(*world, *window));
      if (i == 0) first = ResidentKilobytes();
    }
    std::printf("%-10s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %6.1f %11ld kB\n", scene, Median(frames),
                Percentile(frames, 0.9), Percentile(frames, 0.99), Median(rebuilt),
                Percentile(rebuilt, 0.9), Percentile(rebuilt, 0.99),
                Median(rebuilt) / Median(frames), ResidentKilobytes() - first);
  }
  std::printf("%s\n", window->glVersion().c_str());
  return 0;
}
