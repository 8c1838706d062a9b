// Levels 1, 8 and 10 measured as a player meets them, each in a process of its own:
//   load ms, first ms  the level scene's load, median of later loads and the first after the boot
//                      scene (which also builds the prey's navigation surface);
//   update ms          update-only milliseconds per frame, headless;
//   fps, probe, ratio  frames per second drawn at 1280 x 720 while the bot plays the level (from
//                      the tap on OK), on SDL's offscreen driver and llvmpipe with two rasterising
//                      threads, the process held to two cores; beside them the bare probe's
//                      (BareProbe.h: the same size of frame drawn by brute force), drawn in turns
//                      with the level in the same process, and the ratio of the two, which is
//                      what stays put on a loaded machine;
//   calls, k tris      draw calls and thousands of triangles per frame, and the map view's share
//                      (an average over the frames);
//   render ms          the renderer's own CPU time per frame;
//   bot s/limit        how long the bot takes to win against the level's time limit;
//   peak MB            the peak resident memory of the game itself (the whale binary in a window
//                      of its own) playing the first fifteen seconds of the level, in a window of
//                      1280 x 720 and as phone-tall (2400 x 1080, 405 dpi).
// Then the frame times of the same play at 1280 x 720 and at a phone's 2400 x 1080: median, mean
// and the 90th and 99th percentiles (a frame in ten, in a hundred, is slower), the frames per
// second of the mean at 2400 x 1080, and where a phone-sized frame's time goes: the CPU
// milliseconds of the game's own thread (update and drawing calls) and of the rasteriser's threads
// (the pixels), median and 90th percentile; beside them the same phone with its 3D view drawn
// below the screen's resolution and stretched, as a GPU draws it there, and the same phone paced
// at 60 fps as the game runs it (each frame timed from its start to its picture complete, and the
// share of frames that miss their slot). Then the start-up: from the start of the game's process
// to its first level frame on the screen, offscreen, with Mesa's shader cache empty and warm
// (median of five). Last the screens over a level, in a process of their own: the level-complete
// screen and the pause menu beside play, frames per second and draw calls each.
// Goals: <= 100 ms load, <= 1 ms update, >= 60 fps and >= 1.6 x the probe (level 10), <= 150 MB at
// 2400 x 1080, there every level's 90th percentile within 16.7 ms and its 99th within 20 ms, the
// first frame within 150 ms, a win within 60 % of the limit. Figures are medians unless named.
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BareProbe.h"
#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "bench/BenchKit.h"
#include "bench/BenchProcess.h"
#include "platform/app/GameContent.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/internal/ScaledScene.h"

namespace {

using namespace BenchKit;

struct Case {
  int level;
  const char* script;
};
// phone-tall's density: the screen the goals at 2400 x 1080 are for.
constexpr float kPhoneDpi = 405;

const Case kCases[] = {{1, "level1_fish.txt"}, {8, "level8_coins.txt"}, {10, "level10_both.txt"}};

// Load time of the level scene, median of five loads after the first (which also makes the
// run's models and pictures once).
double LoadMs(World& world, int level, double& firstMs) {
  Constansts::Reset();
  Constansts::levelNum = level;
  world.LoadSceneNow("Boot");  // the boot scene makes the models and pictures
  auto t0 = Clock::now();
  world.LoadSceneNow("Level");
  firstMs = Ms(Clock::now() - t0);
  std::vector<double> loads;
  for (int i = 0; i < 5; ++i) {
    world.LoadSceneNow("Boot");
    auto t = Clock::now();
    world.LoadSceneNow("Level");
    loads.push_back(Ms(Clock::now() - t));
  }
  return Median(loads);
}

double UpdateMs(World& world) {
  std::vector<double> frames;
  for (int i = 0; i < 600; ++i) {
    auto t = Clock::now();
    world.Frame(1.0 / Time::gameFrameRate);
    frames.push_back(Ms(Clock::now() - t));
  }
  return Median(frames);
}

// One of the automation scripts the tests run, parsed.
std::optional<Script> ReadScript(GameContent& content, const std::string& name) {
  std::string error;
  auto script =
      Script::Load(std::string(WHALE_SCRIPTS_DIR) + "/" + name, content.StateFields(), error);
  if (!script) std::fprintf(stderr, "%s\n", error.c_str());
  return script;
}

// Plays the level's automation script and returns the game seconds from the tap on OK to the
// level-complete dialog (negative when the level was not won).
double BotSeconds(World& world, GameContent& content, const std::string& scriptName) {
  auto script = ReadScript(content, scriptName);
  if (!script) return -1;
  ScriptRunner runner(world, content, std::move(*script));
  double okAt = -1;
  while (runner.Tick()) {
    world.Frame(1.0 / Time::gameFrameRate);
    if (okAt < 0 && !world.Find("ObjectiveDialog")) okAt = world.time.time;
    if (okAt >= 0 && world.Find("LevelCompleteDialog")) return world.time.time - okAt;
  }
  return -1;
}

// In play: the whale swims, the camera follows and the fish flee, as a player sees it once the
// objective dialog and the opening sheet are gone.
bool InPlay(World& world) {
  return world.Find("Whale") && !world.Find("ObjectiveDialog") && !world.Find("Sheet") &&
         !world.Find("LevelCompleteDialog") && !world.Find("PauseDialog");
}

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

const Case* FindCase(int level) {
  for (const Case& k : kCases)
    if (k.level == level) return &k;
  return nullptr;
}

struct Drawn {
  double fps = 0, probeFps = 0, renderMs = 0;
  double calls = 0, triangles = 0, mapTriangles = 0;
  // Frame times in ms: the median hides a frame in ten that misses, the tail shows it.
  double meanMs = 0, p90Ms = 0, p99Ms = 0, medianMs = 0;
  // CPU ms a frame of the game's thread and of the rasteriser's threads, median and p90.
  double gameCpuMs = 0, gameCpuP90Ms = 0, rasterCpuMs = 0, rasterCpuP90Ms = 0;
  double missedShare = 0;  // paced: frames whose picture was not complete within their 60 Hz slot
  int probeCalls = 0;
  long probeTriangles = 0;
};

// The level drawn at width x height while the bot plays it through its script, in play; with
// `probe`, in turns of 20 frames with the probe in a window of its own. The first frames after
// each change of turn are not counted: the other window's last frame may still be on the
// rasteriser's threads.
//
// Frames drawn back to back overlap: the rasteriser's threads finish one frame while the game's
// thread makes the next, so a frame's time is partly its neighbour's. `paced` runs them as the
// game does at its 60 fps cap, each in a slot of its own, and takes a frame's time from its start
// to its picture complete: what decides whether it was ready for the screen's refresh.
Drawn DrawnFps(GameContent& content, int level, const std::string& scriptName, int width,
               int height, bool withProbe, float dpi = 0, float sceneScale = 0,
               bool paced = false) {
  Drawn d;
  std::string error;
  RenderWindow::Options options;
  options.vsync = false;
  options.width = width;
  options.height = height;
  auto probeWindow = withProbe ? RenderWindow::Open(options, error) : nullptr;
  auto window = probeWindow || !withProbe ? RenderWindow::Open(options, error) : nullptr;
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return d;
  }
  std::unique_ptr<BareProbe> probe;
  if (probeWindow) {
    probeWindow->MakeCurrent();
    probe = std::make_unique<BareProbe>(probeWindow->width(), probeWindow->height());
    d.probeCalls = probe->drawCalls();
    d.probeTriangles = probe->triangles();
  }
  window->MakeCurrent();
  auto script = ReadScript(content, scriptName);
  if (!script) return d;
  auto world = MakeWorld(content);
  // Laid out for the window, as the game's event pump does: the HUD and the map view at their
  // size on this screen.
  world->screen.size = {static_cast<float>(window->width()), static_cast<float>(window->height())};
  world->screen.dpi = dpi;
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
  renderer.SetSceneScale(sceneScale);
  Constansts::Reset();
  Constansts::levelNum = level;
  ScriptRunner runner(*world, content, std::move(*script));
  std::vector<double> frames, probeFrames, cpu, calls, tris, mapTris, gameCpu, rasterCpu;
  constexpr int kTurn = 20, kSettle = 2;
  bool running = true;
  while (running && frames.size() < 600) {
    window->MakeCurrent();
    int counted = 0;
    for (int i = 0; i < kTurn && (running = runner.Tick()); ++i) {
      const bool inPlay = InPlay(*world);
      auto t = Clock::now();
      const double thread = CpuMs(CLOCK_THREAD_CPUTIME_ID),
                   process = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      world->Frame(1.0 / Time::gameFrameRate);
      window->Swap();
      if (paced) window->Finish();
      const double took = Ms(Clock::now() - t);
      if (paced) std::this_thread::sleep_until(t + std::chrono::microseconds(1000000 / 60));
      if (!inPlay || i < kSettle) continue;
      ++counted;
      frames.push_back(took);
      gameCpu.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - thread);
      rasterCpu.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - process - gameCpu.back());
      cpu.push_back(renderer.cpuMilliseconds());
      const FrameFigures& f = renderer.figures();
      calls.push_back(f.drawCalls);
      tris.push_back(static_cast<double>(f.triangles));
      double map = 0;
      for (const FrameFigures::PerCamera& c : f.cameras)
        if (c.name == "MapCamera") map = static_cast<double>(c.triangles);
      mapTris.push_back(map);
    }
    window->Finish();
    if (counted == 0 || !probe) continue;
    probeWindow->MakeCurrent();
    for (int i = 0; i < kSettle + counted; ++i) {
      auto t = Clock::now();
      probe->DrawFrame(static_cast<float>(probeFrames.size()) / 60);
      probeWindow->FrameDrawn();
      probeWindow->Swap();
      if (i >= kSettle) probeFrames.push_back(Ms(Clock::now() - t));
    }
    probe->Finish();
  }
  if (probe) {
    probeWindow->MakeCurrent();
    probe.reset();
    window->MakeCurrent();
  }
  world.reset();
  d.fps = frames.empty() ? 0 : 1000.0 / Median(frames);
  d.medianMs = Median(frames);
  d.meanMs = Mean(frames);
  d.p90Ms = Percentile(frames, 0.9);
  d.p99Ms = Percentile(frames, 0.99);
  d.gameCpuMs = Median(gameCpu);
  d.gameCpuP90Ms = Percentile(gameCpu, 0.9);
  d.rasterCpuMs = Median(rasterCpu);
  d.rasterCpuP90Ms = Percentile(rasterCpu, 0.9);
  d.missedShare =
      frames.empty()
          ? 0
          : static_cast<double>(std::count_if(frames.begin(), frames.end(),
                                              [](double ms) { return ms > 1000.0 / 60; })) /
                static_cast<double>(frames.size());
  d.probeFps = probeFrames.empty() ? 0 : 1000.0 / Median(probeFrames);
  d.renderMs = Median(cpu);
  d.calls = Median(calls);
  d.triangles = Median(tris);
  double mapSum = 0;
  for (double t : mapTris) mapSum += t;
  d.mapTriangles = mapTris.empty() ? 0 : mapSum / static_cast<double>(mapTris.size());
  return d;
}

// Fragments a frame while the bot plays the level: rasterised and passing the depth test, per
// pixel of the screen (medians). Counting needs a desktop GL context and waits for every frame,
// so it has a process and a run of its own.
int CountFragments(int level) {
  const Case* c = FindCase(level);
  if (!c) return 2;
  auto content = CreateGameContent();
  std::string error;
  RenderWindow::Options options;
  options.vsync = false;
  options.preferDesktopGl = true;
  auto window = RenderWindow::Open(options, error);
  auto script = ReadScript(*content, c->script);
  if (!window || !script) return 1;
  auto world = MakeWorld(*content);
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
  if (!renderer.CountFragments(true)) {
    std::printf("%6s %6s", "-", "-");
    return 0;
  }
  Constansts::Reset();
  Constansts::levelNum = level;
  ScriptRunner runner(*world, *content, std::move(*script));
  std::vector<double> shaded, passed;
  const double pixels = static_cast<double>(window->width()) * window->height();
  while (shaded.size() < 200 && runner.Tick()) {
    world->Frame(1.0 / Time::gameFrameRate);
    window->Swap();
    if (InPlay(*world)) {
      shaded.push_back(static_cast<double>(renderer.figures().fragments) / pixels);
      passed.push_back(static_cast<double>(renderer.figures().fragmentsPassed) / pixels);
    }
  }
  std::printf("%6.2f %6.2f", Median(shaded), Median(passed));
  return 0;
}

// ------------------------------------------------------------ processes

// The game's peak resident memory in the first fifteen seconds of the level, in its own process,
// on the screen that `screen` chooses ({"--window", "1280x720"}).
long GamePeakMb(const Case& c, const std::string& dataDir, const std::vector<std::string>& screen) {
  std::vector<std::string> args{WHALE_GAME_BINARY};
  args.insert(args.end(), screen.begin(), screen.end());
  for (const std::string& a : {std::string("--data"), dataDir, std::string("--script"),
                               std::string(WHALE_SCRIPTS_DIR) + "/" + c.script,
                               std::string("--frames"), std::string("900")})
    args.push_back(a);
  const Child run = Run(args, OffscreenEnvironment(), [](const std::string&) {});
  return run.peakKb / 1024;
}

// ------------------------------------------------------------ one level, in its own process

// Holds this process to the cores named in WHALE_BENCH_CPUS (default "0,1"; "all" for no
// limit).
std::string HoldToCores() {
  const char* wanted = std::getenv("WHALE_BENCH_CPUS");
  std::string list = wanted ? wanted : "0,1";
  if (list == "all") return list;
  cpu_set_t set;
  CPU_ZERO(&set);
  for (size_t at = 0; at < list.size();) {
    CPU_SET(std::atoi(list.c_str() + at), &set);
    at = list.find(',', at);
    if (at == std::string::npos) break;
    ++at;
  }
  if (sched_setaffinity(0, sizeof set, &set) != 0) return "all (" + list + " refused)";
  return list;
}

int MeasureLevel(int level) {
  const Case* c = FindCase(level);
  if (!c) return 2;
  HoldToCores();
  // Before SDL and Mesa start: llvmpipe reads its thread count when a context is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 1);
  auto content = CreateGameContent();
  double first = 0, load = 0, update = 0, bot = -1;
  {
    auto world = MakeWorld(*content);
    load = LoadMs(*world, c->level, first);
    update = UpdateMs(*world);
    world->LoadSceneNow("Level");
    bot = BotSeconds(*world, *content, c->script);
  }
  const Drawn d = DrawnFps(*content, c->level, c->script, 1280, 720, true);
  // A phone's screen as the game draws it here, and its 3D view drawn at the share a GPU would
  // draw it at on a phone of that density, stretched (the software rasteriser does not).
  const Drawn phone = DrawnFps(*content, c->level, c->script, 2400, 1080, false, kPhoneDpi);
  const Drawn stretched = DrawnFps(*content, c->level, c->script, 2400, 1080, false, kPhoneDpi,
                                   ScaledScene::ScaleFor(kPhoneDpi));
  const Drawn paced =
      DrawnFps(*content, c->level, c->script, 2400, 1080, false, kPhoneDpi, 0, true);
  const float limit = LevelsData().GetLevelTime(c->level - 1);
  char botText[32];
  std::snprintf(botText, sizeof botText, "%.0f/%.0f", bot, limit);
  std::printf("%-6d %8.1f %8.1f %9.3f %7.1f %7.1f %6.2f %6.0f %6.1f %5.1f %9.2f %11s", c->level,
              load, first, update, d.fps, d.probeFps, d.probeFps > 0 ? d.fps / d.probeFps : 0,
              d.calls, d.triangles / 1000, d.mapTriangles / 1000, d.renderMs,
              bot < 0 ? "not won" : botText);
  std::fflush(stdout);
  std::fprintf(stderr, "probe: %d calls and %.1f k triangles a frame\n", d.probeCalls,
               static_cast<double>(d.probeTriangles) / 1000);
  std::fprintf(stderr,
               "frames: %-6d %7.2f %7.2f %7.2f %7.2f   %7.2f %7.2f %7.2f %7.2f %6.1f   %5.2f %5.2f "
               "%6.2f %6.2f   %7.2f %7.2f %7.2f %6.2f   %7.2f %7.2f %7.2f %6.1f\n",
               c->level, d.medianMs, d.meanMs, d.p90Ms, d.p99Ms, phone.medianMs, phone.meanMs,
               phone.p90Ms, phone.p99Ms, phone.meanMs > 0 ? 1000 / phone.meanMs : 0,
               phone.gameCpuMs, phone.gameCpuP90Ms, phone.rasterCpuMs, phone.rasterCpuP90Ms,
               stretched.medianMs, stretched.p90Ms, stretched.p99Ms, stretched.rasterCpuMs,
               paced.medianMs, paced.p90Ms, paced.p99Ms, 100 * paced.missedShare);
  return 0;
}

struct Shown {
  double fps = 0;
  int calls = 0;        // draw calls per frame
  double renderMs = 0;  // the renderer's own CPU time per frame
};

// A screen over a level: frames drawn at 1280 x 720 while `phase` holds, as the automation script
// plays the level, and for `after` more frames once it has ended (medians).
Shown DrawWhile(GameContent& content, int level, const std::string& scriptName,
                const std::function<bool(World&)>& phase, int after = 0) {
  auto window = OpenBenchWindow();
  if (!window) return {};
  auto script = ReadScript(content, scriptName);
  if (!script) return {};
  auto world = MakeWorld(content);
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
  Constansts::Reset();
  Constansts::levelNum = level;
  ScriptRunner runner(*world, content, std::move(*script));
  std::vector<double> frames, cpu, calls;
  bool running = true;
  while (frames.size() < 600 && (running || after-- > 0)) {
    running = running && runner.Tick();
    const bool measured = phase(*world);
    // Drawn anew every frame, even where the picture rests (the pause menu): what it costs.
    renderer.Invalidate();
    auto t = Clock::now();
    world->Frame(1.0 / Time::gameFrameRate);
    window->Swap();
    if (!measured) continue;
    frames.push_back(Ms(Clock::now() - t));
    cpu.push_back(renderer.cpuMilliseconds());
    calls.push_back(renderer.drawCalls());
  }
  Shown d;
  d.calls = static_cast<int>(Median(calls));
  d.renderMs = Median(cpu);
  d.fps = frames.empty() ? 0 : 1000.0 / Median(frames);
  return d;
}

// The screens over a level, in a process of their own beside play: the level-complete screen
// (its banner over the showcase orbit, then the panel with the stars spinning in), and the pause
// menu, open and frozen.
int MeasureScreens() {
  HoldToCores();
  auto content = CreateGameContent();
  struct Screen {
    const char* name;
    int level;
    const char* script;
    std::function<bool(World&)> phase;
    int after;
  };
  const Screen screens[] = {
      {"play", 3, "level3_chest.txt", InPlay, 0},
      {"complete", 3, "level3_chest.txt",
       [](World& w) { return w.Find("LevelCompleteDialog") != nullptr; }, 360},
      {"pause", 2, "pause_menu.txt", [](World& w) { return w.Find("PauseDialog") != nullptr; }, 0},
  };
  std::printf("%-9s %6s %8s %7s %9s\n", "screen", "level", "fps", "calls", "render ms");
  for (const Screen& s : screens) {
    Shown d = DrawWhile(*content, s.level, s.script, s.phase, s.after);
    std::printf("%-9s %6d %8.1f %7d %9.2f\n", s.name, s.level, d.fps, d.calls, d.renderMs);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--level") == 0) return MeasureLevel(std::atoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--fragments") == 0)
    return CountFragments(std::atoi(argv[2]));
  if (argc == 2 && std::strcmp(argv[1], "--screens") == 0) return MeasureScreens();

  double loads[3] = {0, 0, 0};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &loads[0], &loads[1], &loads[2]) != 3) loads[0] = -1;
    std::fclose(f);
  }
  const char* cpus = std::getenv("WHALE_BENCH_CPUS");
  std::printf("load average %.1f %.1f %.1f; levels drawn on cpus %s\n", loads[0], loads[1],
              loads[2], cpus ? cpus : "0,1");
  std::printf("%-6s %8s %8s %9s %7s %7s %6s %6s %6s %5s %9s %11s %6s %6s %7s %7s\n", "level",
              "load ms", "first ms", "update ms", "fps", "probe", "ratio", "calls", "k tris", "map",
              "render ms", "bot s/limit", "frag/p", "pass/p", "peak MB", "at 2400");
  std::fflush(stdout);
  const std::string self = SelfPath();
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("whale_level_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::string probeLine;
  std::vector<std::string> frameLines;
  for (const Case& c : kCases) {
    const Child child =
        Run({self, "--level", std::to_string(c.level)}, {}, [&](const std::string& line) {
          if (line.rfind("probe:", 0) == 0)
            probeLine = line;
          else if (line.rfind("frames: ", 0) == 0)
            frameLines.push_back(line.substr(8));
          else
            std::fputs(line.c_str(), stderr);
        });
    if (child.status != 0) std::printf("%-6d (the measuring process failed)", c.level);
    std::printf(" ");
    std::fflush(stdout);
    Run({self, "--fragments", std::to_string(c.level)}, OffscreenEnvironment(),
        [](const std::string& line) {
          if (line.find("renderer:") == std::string::npos) std::fputs(line.c_str(), stderr);
        });
    const std::string data = (scratch / "data").string();
    std::printf(" %7ld", GamePeakMb(c, data, {"--window", "1280x720"}));
    std::printf(" %7ld\n", GamePeakMb(c, data, {"--device", "phone-tall"}));
    std::fflush(stdout);
  }

  std::printf(
      "\nframe ms while the bot plays: 1280 x 720 | 2400 x 1080 at a phone's %.0f dpi | its CPU ms "
      "a frame: the game's thread, the rasteriser's (median, p90) | the same with the 3D view "
      "drawn at %.0f %% of the width and height and stretched, as on a GPU: median, p90, p99 ms, "
      "the rasteriser's CPU ms | 2400 x 1080 paced at 60 fps, from a frame's start to its picture "
      "complete: median, p90, p99 ms, %% of the frames that miss their slot\n",
      kPhoneDpi, ScaledScene::ScaleFor(kPhoneDpi) * 100);
  std::printf(
      "%-6s %7s %7s %7s %7s   %7s %7s %7s %7s %6s   %11s %13s   %7s %7s %7s %6s   %7s %7s %7s "
      "%6s\n",
      "level", "median", "mean", "p90", "p99", "median", "mean", "p90", "p99", "fps", "game",
      "raster", "median", "p90", "p99", "raster", "median", "p90", "p99", "missed");
  for (const std::string& line : frameLines) std::fputs(line.c_str(), stdout);
  std::printf("\n");
  const std::string data = (scratch / "data").string();
  const double cold =
      StartUpMs(WHALE_GAME_BINARY, "Level", data, (scratch / "cold-shader-cache").string());
  std::vector<double> warm;
  for (int i = 0; i < 5; ++i)
    warm.push_back(
        StartUpMs(WHALE_GAME_BINARY, "Level", data, (scratch / "cold-shader-cache").string()));
  std::fputs(probeLine.c_str(), stdout);
  std::printf("start-up to the first level frame: %.0f ms (shader cache warm), %.0f ms (empty)\n",
              Median(warm), cold);
  std::printf("\n");
  std::fflush(stdout);
  Run({self, "--screens"}, {}, [](const std::string& line) { std::fputs(line.c_str(), stderr); });
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  return 0;
}
