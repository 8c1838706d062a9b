// Levels 1, 8 and 10 measured as a player meets them: how long the scene takes to load, the
// update-only milliseconds per frame headless, frames per second drawn at 1280 x 720 (SDL's
// offscreen driver on llvmpipe with LP_NUM_THREADS=2), the process's peak resident memory, and
// how long the automation bot takes to win each level against its time limit. Drawing is
// measured in play: the bot plays the level in the window, frames counted from the tap on OK.
// "load ms" is the median of later loads; "first ms" the first load after the boot scene (it also
// builds the prey's navigation surface, which later loads take from the cache).
// Then the screens over a level beside play, in the same run: the level-complete screen (showcase
// orbit and spinning stars) and the pause menu, frames per second and draw calls each.
// Goals: <= 100 ms load, <= 1 ms update, >= 60 fps, <= 200 MB, a win within 60 % of the limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Constansts.h"
#include "Scripts/LevelsData.h"
#include "bench/BenchKit.h"
#include "platform/app/GameContent.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace {

using namespace BenchKit;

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

struct Drawn {
  double fps = 0;
  int calls = 0;        // draw calls per frame
  double renderMs = 0;  // the renderer's own CPU time per frame
};

// Frames drawn at 1280 x 720 while `phase` holds, as the automation script plays the level, and
// for `after` more frames once it has ended (medians).
Drawn DrawWhile(GameContent& content, int level, const std::string& scriptName,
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
    auto t = Clock::now();
    world->Frame(1.0 / Time::gameFrameRate);
    window->Swap();
    if (!measured) continue;
    frames.push_back(Ms(Clock::now() - t));
    cpu.push_back(renderer.cpuMilliseconds());
    calls.push_back(renderer.drawCalls());
  }
  Drawn d;
  d.calls = static_cast<int>(Median(calls));
  d.renderMs = Median(cpu);
  d.fps = frames.empty() ? 0 : 1000.0 / Median(frames);
  return d;
}

// In play: the whale swims, the camera follows and the fish flee, as a player sees it once the
// objective dialog and the opening sheet are gone.
bool InPlay(World& world) {
  return world.Find("Whale") && !world.Find("ObjectiveDialog") && !world.Find("Sheet") &&
         !world.Find("LevelCompleteDialog") && !world.Find("PauseDialog");
}

}  // namespace

int main() {
  auto content = CreateGameContent();
  struct Case {
    int level;
    const char* script;
  };
  const Case cases[] = {{1, "level1_fish.txt"}, {8, "level8_coins.txt"}, {10, "level10_both.txt"}};
  LevelsData table;
  std::printf("%-6s %9s %9s %10s %8s %7s %9s %12s %8s\n", "level", "load ms", "first ms",
              "update ms", "fps", "calls", "render ms", "bot s/limit", "peak MB");
  for (const Case& c : cases) {
    auto world = MakeWorld(*content);
    double first = 0;
    double load = LoadMs(*world, c.level, first);
    double update = UpdateMs(*world);
    world->LoadSceneNow("Level");
    double bot = BotSeconds(*world, *content, c.script);
    world.reset();
    Drawn play = DrawWhile(*content, c.level, c.script, InPlay);
    float limit = table.GetLevelTime(c.level - 1);
    char botText[32];
    std::snprintf(botText, sizeof botText, "%.0f/%.0f", bot, limit);
    std::printf("%-6d %9.1f %9.1f %10.3f %8.1f %7d %9.2f %12s %8ld\n", c.level, load, first, update,
                play.fps, play.calls, play.renderMs, bot < 0 ? "not won" : botText,
                PeakMegabytes());
  }

  // The screens over a level, drawn in the same run as play: the level-complete screen (its
  // banner over the showcase orbit, then the panel with the stars spinning in), and the pause
  // menu, open and frozen.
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
  std::printf("\n%-9s %6s %8s %7s %9s\n", "screen", "level", "fps", "calls", "render ms");
  for (const Screen& s : screens) {
    Drawn d = DrawWhile(*content, s.level, s.script, s.phase, s.after);
    std::printf("%-9s %6d %8.1f %7d %9.2f\n", s.name, s.level, d.fps, d.calls, d.renderMs);
  }
  return 0;
}
