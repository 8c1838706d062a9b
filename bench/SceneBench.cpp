// The screens around the levels measured as a player meets them: each scene's load time (the
// median of five loads after the first; the designed waits aside), the update-only milliseconds
// per frame headless, frames per second drawn at 1280 x 720 (SDL's offscreen driver on llvmpipe
// with LP_NUM_THREADS=2), and the process's peak resident memory once every scene has been
// visited, the level included. "content ms" is the one-time making of every model and picture
// that the boot scene does behind its title; "music" is the menus' track, made once per run on a
// worker thread from the start, with the memory its samples keep while the game runs (counted in
// the peak too, as the main menu plays it).
// Goals: <= 100 ms load, <= 1 ms update, >= 60 fps, <= 200 MB.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "assets/SoundSynth.h"
#include "bench/BenchKit.h"
#include "platform/app/GameContent.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace {

using namespace BenchKit;

struct SceneCase {
  const char* name;
  int warmUpFrames;  // before drawing is measured: the main menu's panel glides in first
};
// Each is measured for fewer frames than its own wait, so that none leaves during the count.
constexpr int kMeasuredFrames = 90;
const SceneCase kScenes[] = {{"Boot", 20},           {"LoadingScene", 20},
                             {"MainMenu", 100},      {"ModeSelectionScene", 20},
                             {"SelectionScene", 20}, {"LevelSelection", 20}};

// The game state a screen expects on arrival: the loading screen has somewhere to go.
void Arrive(World& world, const std::string& scene) {
  Constansts::Reset();
  Constansts::SceneToLoad = "MainMenu";
  world.LoadSceneNow(scene);
}

double LoadMs(World& world, const std::string& scene) {
  std::vector<double> loads;
  for (int i = 0; i < 6; ++i) {
    world.LoadSceneNow("Level");  // leave, so that each load builds the screen afresh
    auto t = Clock::now();
    Arrive(world, scene);
    if (i > 0) loads.push_back(Ms(Clock::now() - t));
  }
  return Median(loads);
}

double UpdateMs(World& world, const std::string& scene) {
  Arrive(world, scene);
  std::vector<double> frames;
  for (int i = 0; i < kMeasuredFrames; ++i) {
    auto t = Clock::now();
    world.Frame(1.0 / Time::gameFrameRate);
    frames.push_back(Ms(Clock::now() - t));
  }
  return Median(frames);
}

// Frames per second drawn, median frame time over the measured frames.
std::vector<double> DrawnFps(GameContent& content) {
  auto window = OpenBenchWindow();
  std::vector<double> fps;
  if (!window) return fps;
  auto world = MakeWorld(content);
  world->Install(std::make_unique<Renderer>(*world, *window));
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  for (const SceneCase& c : kScenes) {
    Arrive(*world, c.name);
    std::vector<double> frames;
    for (int i = 0; i < c.warmUpFrames + kMeasuredFrames; ++i) {
      auto t = Clock::now();
      world->Frame(1.0 / Time::gameFrameRate);
      window->Swap();
      if (i >= c.warmUpFrames) frames.push_back(Ms(Clock::now() - t));
    }
    fps.push_back(1000.0 / Median(frames));
  }
  world.reset();
  return fps;
}

}  // namespace

int main() {
  auto content = CreateGameContent();
  auto world = MakeWorld(*content);
  auto t0 = Clock::now();
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  const double contentMs = Ms(Clock::now() - t0);
  Constansts::levelNum = 1;
  world->LoadSceneNow("Level");  // the level's first load builds its navigation surface once

  std::vector<double> loads, updates;
  for (const SceneCase& c : kScenes) {
    loads.push_back(LoadMs(*world, c.name));
    updates.push_back(UpdateMs(*world, c.name));
  }
  const AudioClip* music = SoundClip(*world, Sound::Music);
  const double musicSeconds = music->length();
  const double musicMegabytes = music->data().size() * sizeof(music->data()[0]) / 1048576.0;
  world.reset();
  std::vector<double> musicMs;
  for (int i = 0; i < 7; ++i) {
    auto t = Clock::now();
    const std::vector<float> samples = SoundSynth::Music();
    musicMs.push_back(Ms(Clock::now() - t));
  }
  std::vector<double> fps = DrawnFps(*content);

  std::printf("content ms %.0f (once per run, behind the boot screen's title)\n", contentMs);
  std::printf("%-20s %9s %10s %8s\n", "scene", "load ms", "update ms", "fps");
  for (size_t i = 0; i < std::size(kScenes); ++i)
    std::printf("%-20s %9.2f %10.3f %8.1f\n", kScenes[i].name, loads[i], updates[i],
                i < fps.size() ? fps[i] : 0.0);
  std::printf("peak MB %ld (every scene visited, the level included)\n", PeakMegabytes());
  std::printf("music %.0f s, %.1f MB kept; made in %.0f ms (median of 7, slowest %.0f ms)\n",
              musicSeconds, musicMegabytes, Median(musicMs),
              *std::max_element(musicMs.begin(), musicMs.end()));
  return 0;
}
