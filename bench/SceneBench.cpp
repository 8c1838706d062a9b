// The screens around the levels measured as a player meets them: each scene's load time (the
// median of five loads after the first; the designed waits aside), the update-only milliseconds
// per frame headless, frames per second drawn at 1280 x 720 (SDL's offscreen driver on llvmpipe
// with LP_NUM_THREADS=2), and the process's peak resident memory once every scene has been
// visited, the level included. "content ms" is the one-time making of every model and picture
// that the boot scene does behind its title.
// Then memory as a phone sees it, in a process of its own set up as the game is (sound, drawing
// at 2400 x 1080): a walk through every screen, each level included, and back to the main menu,
// three times; each screen's peak resident memory on the first walk and on the last, and the
// peak of the first walk against that of the two after it.
// Goals: <= 100 ms load, <= 1 ms update, >= 60 fps, <= 200 MB; <= 150 MB in any level at
// 2400 x 1080, and the walks after the first at most 5 MB above its peak.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "assets/InterfaceAssets.h"
#include "assets/LevelAssets.h"
#include "assets/MenuAssets.h"
#include "bench/BenchKit.h"
#include "platform/app/GameContent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

extern char** environ;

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

// ------------------------------------------------------------ memory over a walk

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double StatusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024;
  return 0;
}

// Starts the peak resident memory afresh from what is resident now.
void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

struct Stop {
  std::string scene;
  int level;  // for "Level"
  int frames;
};

// Every screen a player meets, with the level selection leading to each level in turn, then
// back the way the menus go.
std::vector<Stop> Walk() {
  std::vector<Stop> walk = {{"Boot", 0, 120},          {"LoadingScene", 0, 110},
                            {"MainMenu", 0, 150},      {"ModeSelectionScene", 0, 90},
                            {"SelectionScene", 0, 90}, {"LevelSelection", 0, 90}};
  for (int level = 1; level <= 11; ++level) {
    walk.push_back({"LoadingScene", 0, 110});
    walk.push_back({"Level", level, 180});
  }
  for (const char* back : {"LevelSelection", "SelectionScene", "ModeSelectionScene", "MainMenu"})
    walk.push_back({back, 0, 90});
  return walk;
}

std::string StopName(const Stop& s) {
  return s.scene == "Level" ? "Level " + std::to_string(s.level) : s.scene;
}

constexpr int kWalks = 3;

// The walk three times in this process, made up as the game makes itself: content started
// before the window, then sound and drawing at 2400 x 1080.
int MeasureWalk() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 1);
  setenv("ALSOFT_DRIVERS", "null", 0);
  auto content = CreateGameContent();
  auto world = std::make_unique<World>(1);
  world->log.echo = false;
  world->application.dataPath = std::filesystem::temp_directory_path().string();
  world->Get<Input>();
  content->StartMaking(*world);
  std::string error;
  RenderWindow::Options options;
  options.width = 2400;
  options.height = 1080;
  options.vsync = false;
  auto window = RenderWindow::Open(options, error);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 1;
  }
  world->application.isHeadless = false;
  world->Install(std::make_unique<AudioSystem>(*world, AudioSystem::Device::OpenAL));
  world->Install(std::make_unique<Renderer>(*world, *window));
  content->Register(*world);

  // Each screen's own peak is taken from its fifth frame on, once the screen before has gone
  // (the renderer lets the old scene's copies go in the first frame, and the memory back two
  // frames later); the changes of screen in between have peaks of their own.
  constexpr int kOwnFrom = 4;
  const std::vector<Stop> walk = Walk();
  std::vector<std::vector<double>> peaks(kWalks), resident(kWalks), anonymous(kWalks);
  std::vector<double> walkPeaks(kWalks, 0.0);
  for (int round = 0; round < kWalks; ++round)
    for (const Stop& stop : walk) {
      Constansts::Reset();
      Constansts::SceneToLoad = "MainMenu";
      if (stop.level > 0) Constansts::levelNum = stop.level;
      world->LoadSceneNow(stop.scene);
      for (int i = 0; i < stop.frames; ++i) {
        world->Frame(1.0 / Time::gameFrameRate);
        window->Swap();
        if (i + 1 == kOwnFrom) {
          walkPeaks[round] = std::max(walkPeaks[round], StatusMb("VmHWM"));
          ResetPeak();
        }
      }
      peaks[round].push_back(StatusMb("VmHWM"));
      walkPeaks[round] = std::max(walkPeaks[round], peaks[round].back());
      resident[round].push_back(StatusMb("VmRSS"));
      anonymous[round].push_back(StatusMb("RssAnon"));
    }

  // Each screen once, in the order first met: its first visit's peak against the highest of
  // its visits on the two later walks, and what is resident after its last visit (of which
  // anonymous: the heaps, the driver's buffers; the rest is mapped code and files).
  std::printf("\nmemory at 2400 x 1080, a walk through every screen and back, three times (MB)\n");
  std::printf("%-20s %10s %10s %8s %10s %8s\n", "screen", "1st peak", "later", "more", "resident",
              "anon");
  std::vector<std::string> names;
  for (const Stop& stop : walk)
    if (std::find(names.begin(), names.end(), StopName(stop)) == names.end())
      names.push_back(StopName(stop));
  double worst = -1e9, levelPeak = 0;
  for (const std::string& name : names) {
    double first = -1, later = 0, rss = 0, anon = 0;
    for (int round = 0; round < kWalks; ++round)
      for (size_t i = 0; i < walk.size(); ++i) {
        if (StopName(walk[i]) != name) continue;
        if (first < 0) first = peaks[round][i];
        if (round > 0) later = std::max(later, peaks[round][i]);
        if (walk[i].level > 0) levelPeak = std::max(levelPeak, peaks[round][i]);
        rss = resident[round][i];
        anon = anonymous[round][i];
      }
    worst = std::max(worst, later - first);
    std::printf("%-20s %10.1f %10.1f %+8.1f %10.1f %8.1f\n", name.c_str(), first, later,
                later - first, rss, anon);
  }
  const double after = *std::max_element(walkPeaks.begin() + 1, walkPeaks.end());
  std::printf(
      "peak MB %.1f on the first walk, %.1f on the two after it (%+.1f); %.1f in a level;\n"
      "a screen's later visits at most %+.1f MB on its first\n",
      walkPeaks[0], after, after - walkPeaks[0], levelPeak, worst);
  world.reset();
  return 0;
}

// Runs this program again with `flag`, its output going where ours does; its exit code.
int RunSelf(const char* flag) {
  std::fflush(stdout);
  std::error_code ec;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(flag), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--walk") == 0) return MeasureWalk();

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
  world.reset();
  std::vector<double> fps = DrawnFps(*content);

  std::printf("content ms %.0f (once per run, behind the boot screen's title)\n", contentMs);
  std::printf("%-20s %9s %10s %8s\n", "scene", "load ms", "update ms", "fps");
  for (size_t i = 0; i < std::size(kScenes); ++i)
    std::printf("%-20s %9.2f %10.3f %8.1f\n", kScenes[i].name, loads[i], updates[i],
                i < fps.size() ? fps[i] : 0.0);
  std::printf("peak MB %ld (every scene visited, the level included)\n", PeakMegabytes());
  if (RunSelf("--walk") != 0) std::printf("(the memory walk failed)\n");
  return 0;
}
