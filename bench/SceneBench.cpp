// The screens around the levels measured as a player meets them: each scene's load time (the
// median of five loads after the first; the designed waits aside), the update-only milliseconds
// per frame headless, frames per second drawn at 1280 x 720 (SDL's offscreen driver on llvmpipe
// with LP_NUM_THREADS=2), and the process's peak resident memory once every scene has been
// visited, the level included. "content ms" is the one-time making of every model and picture
// that the boot scene does behind its title; "music" is the menus' track, made once per run on a
// worker thread from the start, with the memory its samples keep while the game runs (counted in
// the peak too, as the main menu plays it).
// Then the share of a core each screen takes at the game's 60 fps cap, run by the game's own
// frame loop in a window at 1280 x 720 (the process's CPU time, the rasteriser's threads
// included, over the wall time), beside the share of frames it drew anew; and the time from the
// start of the game's process to the main menu's first frame on the screen (shader cache warm,
// median of five).
// Last memory as a phone sees it, in a process of its own set up as the game is (sound, drawing
// at 2400 x 1080): a walk through every screen, each level included, and back to the main menu,
// three times; each screen's peak resident memory on its first visit and on the later walks, and
// the peak of the first walk against that of the two after it; what the game's own pictures,
// models and sounds hold in memory beside the GPU copies; and each screen's first frame on its
// later visits, when the pictures it draws are painted again. The same walk once more in a process
// whose pictures and sounds keep their pixels and samples beside the GPU's and the sound
// device's copies (as they did before they could be made again) gives the difference.
// Goals: <= 100 ms load, <= 1 ms update, >= 60 fps, <= 200 MB; at the cap, a screen with nothing
// moving within 10 % of a core and the main menu within 35 %; the main menu's first frame within
// 120 ms; <= 150 MB in any level at 2400 x 1080, and a screen's later visits at most 5 MB above
// its first.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "bench/BenchProcess.h"
#include "platform/app/EventPump.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/GameContent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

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
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  LoadMenuCards(*world);
  for (const SceneCase& c : kScenes) {
    Arrive(*world, c.name);
    std::vector<double> frames;
    for (int i = 0; i < c.warmUpFrames + kMeasuredFrames; ++i) {
      // Drawn anew every frame, even where the picture rests: what drawing the screen costs.
      renderer.Invalidate();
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

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Share {
  double cpu = 0;    // share of one core
  double drawn = 0;  // share of the frames drawn anew
};

// Each screen run by the game's frame loop at its frame-rate cap, after it has settled: the
// share of a core the process takes meanwhile, and of the frames that were drawn anew.
std::vector<Share> CpuShares(GameContent& content) {
  std::vector<Share> shares;
  auto window = OpenBenchWindow();
  if (!window) return shares;
  auto world = MakeWorld(content);
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
  EventPump pump(*world, *window);
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  LoadMenuCards(*world);
  FrameLoop loop(*world, window.get(), &pump);
  for (const SceneCase& c : kScenes) {
    Arrive(*world, c.name);
    auto step = [&] {
      loop.Pump();
      loop.Frame(false);
      loop.Pace();
    };
    for (int i = 0; i < c.warmUpFrames; ++i) step();
    const int drawnBefore = renderer.framesDrawn();
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) step();
    const double wall = Ms(Clock::now() - t0) / 1000;
    shares.push_back({(CpuSeconds() - cpu0) / wall,
                      static_cast<double>(renderer.framesDrawn() - drawnBefore) / kMeasuredFrames});
  }
  return shares;
}

// The main menu's first frame from the start of the game's process, shader cache warm.
double FirstMenuFrameMs() {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("whale_scene_bench_" + std::to_string(getpid()));
  const std::string data = (scratch / "data").string(), cache = (scratch / "shaders").string();
  StartUpMs(WHALE_GAME_BINARY, "MainMenu", data, cache);  // fills the shader cache
  std::vector<double> warm;
  for (int i = 0; i < 5; ++i) warm.push_back(StartUpMs(WHALE_GAME_BINARY, "MainMenu", data, cache));
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  return Median(warm);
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

double Mb(size_t bytes) {
  return bytes / 1048576.0;
}

size_t MeshBytes(const Mesh& m) {
  size_t n = m.vertices.capacity() * sizeof(Vector3) + m.normals.capacity() * sizeof(Vector3) +
             m.uv.capacity() * sizeof(Vector2) + m.colors.capacity() * sizeof(Color);
  for (const std::vector<int>& s : m.subMeshes) n += s.capacity() * sizeof(int);
  for (const MeshLod& lod : m.lods)
    if (lod.mesh) n += MeshBytes(*lod.mesh);
  return n;
}

// What the game's own content holds in memory at a moment, in MB.
struct Holdings {
  double pictures = 0, models = 0, sounds = 0, gpu = 0;
};

Holdings Held(World& world) {
  Holdings h;
  world.resources.ForEach<Texture2D>([&](const std::string&, const Texture2D& t) {
    if (t.pixelsHeld()) h.pictures += Mb(static_cast<size_t>(t.width()) * t.height() * 4);
  });
  world.resources.ForEach<Mesh>(
      [&](const std::string&, const Mesh& m) { h.models += Mb(MeshBytes(m)); });
  world.resources.ForEach<AudioClip>([&](const std::string&, const AudioClip& c) {
    if (c.samplesHeld()) h.sounds += Mb(static_cast<size_t>(c.samples()) * c.channels * 2);
  });
  h.gpu = Mb(world.TryGet<Renderer>()->figures().gpuBytes);
  return h;
}

// The walk three times in this process, made up as the game makes itself: content started
// before the window, then sound and drawing at 2400 x 1080. `kept`: every picture and sound
// keeps its pixels or samples beside the devices' copies, as none can be made again.
int MeasureWalk(bool kept) {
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
  std::vector<std::vector<double>> peaks(kWalks), resident(kWalks), anonymous(kWalks),
      firstFrames(kWalks);
  std::vector<std::vector<Holdings>> held(kWalks);
  std::vector<double> walkPeaks(kWalks, 0.0);
  for (int round = 0; round < kWalks; ++round)
    for (const Stop& stop : walk) {
      Constansts::Reset();
      Constansts::SceneToLoad = "MainMenu";
      if (stop.level > 0) Constansts::levelNum = stop.level;
      world->LoadSceneNow(stop.scene);
      for (int i = 0; i < stop.frames; ++i) {
        const auto t = Clock::now();
        world->Frame(1.0 / Time::gameFrameRate);
        window->Swap();
        if (i == 0) firstFrames[round].push_back(Ms(Clock::now() - t));
        if (i + 1 == kOwnFrom) {
          walkPeaks[round] = std::max(walkPeaks[round], StatusMb("VmHWM"));
          ResetPeak();
        }
      }
      // The boot screen has made every picture and sound by now; writing a picture's pixels
      // makes them its own, with no painter to make them again.
      if (kept && round == 0 && stop.scene == "Boot") {
        world->resources.ForEach<Texture2D>(
            [](const std::string&, Texture2D& t) { t.pixels().shrink_to_fit(); });
        for (int sound = 0; sound <= static_cast<int>(Sound::Music); ++sound)
          SoundClip(*world, static_cast<Sound>(sound))->SetMaker(nullptr);
      }
      peaks[round].push_back(StatusMb("VmHWM"));
      walkPeaks[round] = std::max(walkPeaks[round], peaks[round].back());
      resident[round].push_back(StatusMb("VmRSS"));
      anonymous[round].push_back(StatusMb("RssAnon"));
      held[round].push_back(Held(*world));
    }

  // Each screen once, in the order first met: its first visit's peak against the highest of
  // its visits on the two later walks, what is resident after its last visit (of which
  // anonymous: the heaps, the driver's buffers; the rest is mapped code and files), what the
  // game's pictures, models and sounds hold then and what their GPU copies take, and its first
  // frame on its first visit and the median of its later ones.
  std::vector<std::string> names;
  for (const Stop& stop : walk)
    if (std::find(names.begin(), names.end(), StopName(stop)) == names.end())
      names.push_back(StopName(stop));
  {
    std::printf(
        "\nmemory at 2400 x 1080, a walk through every screen and back, three times (MB; the "
        "content's holdings after the last visit; first frame ms)\n");
    std::printf("%-20s %9s %7s %7s %9s %6s %9s %7s %7s %6s %9s %7s\n", "screen", "1st peak",
                "later", "more", "resident", "anon", "pictures", "models", "sounds", "gpu",
                "1st frame", "later");
  }
  double worst = -1e9, levelPeak = 0;
  std::vector<double> laterFrames;
  for (const std::string& name : names) {
    double first = -1, later = 0, rss = 0, anon = 0, firstFrame = -1;
    std::vector<double> frames;
    Holdings h;
    for (int round = 0; round < kWalks; ++round)
      for (size_t i = 0; i < walk.size(); ++i) {
        if (StopName(walk[i]) != name) continue;
        if (first < 0) first = peaks[round][i];
        if (firstFrame < 0) {
          firstFrame = firstFrames[round][i];
        } else {
          frames.push_back(firstFrames[round][i]);
          laterFrames.push_back(firstFrames[round][i]);
        }
        if (round > 0) later = std::max(later, peaks[round][i]);
        if (walk[i].level > 0) levelPeak = std::max(levelPeak, peaks[round][i]);
        rss = resident[round][i];
        anon = anonymous[round][i];
        h = held[round][i];
      }
    worst = std::max(worst, later - first);
    std::printf("%-20s %9.1f %7.1f %+7.1f %9.1f %6.1f %9.1f %7.1f %7.1f %6.1f %9.1f %7.1f\n",
                name.c_str(), first, later, later - first, rss, anon, h.pictures, h.models,
                h.sounds, h.gpu, firstFrame, Median(frames));
  }
  const double after = *std::max_element(walkPeaks.begin() + 1, walkPeaks.end());
  std::printf(
      "%s: peak MB %.1f on the first walk, %.1f on the two after it (%+.1f); %.1f in a level;\n"
      "  a screen's later visits at most %+.1f MB on its first; their first frames %.1f ms "
      "(median; 90th percentile %.1f, 99th %.1f)\n",
      kept ? "pictures and sounds kept beside the devices' copies"
           : "pictures and sounds made again",
      walkPeaks[0], after, after - walkPeaks[0], levelPeak, worst, Median(laterFrames),
      Percentile(laterFrames, 0.9), Percentile(laterFrames, 0.99));
  world.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--walk") return MeasureWalk(false);
  if (argc == 2 && std::string(argv[1]) == "--walk-kept") return MeasureWalk(true);
  auto content = CreateGameContent();
  auto world = MakeWorld(*content);
  auto t0 = Clock::now();
  LoadLevelAssets(*world);
  LoadInterfaceAssets(*world);
  LoadMenuAssets(*world);
  LoadMenuCards(*world);
  const double contentMs = Ms(Clock::now() - t0);
  Constansts::levelNum = 1;
  world->LoadSceneNow("Level");  // the level's first load builds its navigation surface once

  std::vector<double> loads, updates;
  for (const SceneCase& c : kScenes) {
    loads.push_back(LoadMs(*world, c.name));
    updates.push_back(UpdateMs(*world, c.name));
  }
  AudioClip* music = SoundClip(*world, Sound::Music);
  music->WaitUntilMade();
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

  const std::vector<Share> shares = CpuShares(*content);
  std::printf("\nat the 60 fps cap: %-20s %8s %8s\n", "scene", "cpu %", "drawn %");
  for (size_t i = 0; i < shares.size(); ++i)
    std::printf("                   %-20s %8.1f %8.0f\n", kScenes[i].name, 100 * shares[i].cpu,
                100 * shares[i].drawn);
  std::printf("main menu's first frame %.0f ms after the process starts (shader cache warm)\n",
              FirstMenuFrameMs());
  std::fflush(stdout);
  for (const char* walk : {"--walk", "--walk-kept"})
    if (Run({SelfPath(), walk}, {}, [](const std::string& line) {
          std::fputs(line.c_str(), stderr);
        }).status != 0)
      std::printf("(the memory walk %s failed)\n", walk);
  return 0;
}
