// Presentation and media, measured as a player meets them:
// - the frame-sequence player while it loads the free-mode preview's 20 pictures: the main
//   thread's milliseconds per frame (median and worst) against the same scene without the
//   player, beside what reading one picture on the main thread would cost;
// - the main menu's scenery (rocks and coral, a whale, six fish) under a menu-like interface,
//   drawn at 1280 x 720 by Mesa's llvmpipe with LP_NUM_THREADS=2 through SDL's offscreen
//   driver: frames per second, draw calls and the renderer's CPU milliseconds, with the rocks
//   and coral merged (as the menu draws them) and left apart.
// `media_bench --shots DIR` also saves the menu and the mode selection's preview at 1280 x 720
// and 2400 x 1080 for a look.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/AnimationScript.h"
#include "Scripts/ButtonAnimationScript.h"
#include "Scripts/FloatScript.h"
#include "Scripts/VIdeoPlayerScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FreeModePreview.h"
#include "scenes/MenuScenery.h"
#include "scenes/SceneKit.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::unique_ptr<World> NewWorld() {
  auto world = std::make_unique<World>(1);
  world->log.echo = false;
  world->Get<Input>();
  world->application.streamingAssetsPath = WHALE_STREAMING_ASSETS;
  return world;
}

// A stand-in for the main menu's interface over its scenery: a bobbing title, the play button
// that wiggles, a settings button and the two sound toggles that slide in.
void BuildMenuInterface(World& w) {
  const InterfaceAssets& a = LoadInterfaceAssets(w);
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Transform* ui = &canvas->transform();
  GameObject* title = SceneKit::UiElement(w, "Title", ui, kTop, kTop, {0, -60}, {700, 140});
  SceneKit::AddText(title, "WHALE", 110, Color::white());
  title->AddComponent<FloatScript>();
  GameObject* play =
      SceneKit::UiElement(w, "PlayButton", ui, kCentre, kCentre, {0, -120}, {360, 135});
  SceneKit::AddImage(play, a.button);
  SceneKit::AddText(SceneKit::UiFill(w, "Label", &play->transform()), "PLAY", 60, Color::white());
  play->AddComponent<ButtonAnimationScript>()->delay = 2;
  SceneKit::AddImage(
      SceneKit::UiElement(w, "SettingsButton", ui, kTopRight, kTopRight, {-20, -20}, {90, 90}),
      a.pauseButton);
  for (int i = 0; i < 2; ++i) {
    GameObject* toggle = SceneKit::UiElement(w, i ? "MfxButton" : "SfxButton", ui, kTopRight,
                                             kTopRight, {-20, -20}, {90, 90});
    SceneKit::AddImage(toggle, i ? a.clockIcon : a.heartIcon);
    auto* slide = toggle->AddComponent<AnimationScript>();
    slide->InPosY = toggle->transform().localPosition.y - 105.0f * (i + 1);
    slide->OutPosY = toggle->transform().localPosition.y;
    slide->time = 0.5f;
  }
}

// The mode selection's preview over its backdrop.
void BuildModeSelection(World& w) {
  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  BuildSceneBackdrop(w, &canvas->transform());
  BuildFreeModePreview(w, &canvas->transform(), kCentre, {260, 0}, {480, 270});
}

// ---- the frame player while it loads

void FramePlayerCost() {
  auto frameTimes = [](bool withPlayer, int& loadFrames, double& worst) {
    auto world = NewWorld();
    world->Build([&] {
      BuildMenuScenery(*world);
      BuildModeSelection(*world);
      if (!withPlayer) world->Destroy(world->Find("FreeMode"));
    });
    std::vector<double> times;
    worst = 0;
    loadFrames = -1;
    TextureLoader& loader = world->Get<TextureLoader>();
    for (int i = 0; i < 240; ++i) {
      auto t = Clock::now();
      world->Frame(1.0 / 60.0);
      const double ms = Ms(Clock::now() - t);
      // Give the worker a real frame's time, as a game running at 60 frames a second would.
      std::this_thread::sleep_for(std::chrono::milliseconds(16) - (Clock::now() - t));
      if (i < 2) continue;  // the first frames start everything
      times.push_back(ms);
      if (loadFrames < 0) {
        worst = std::max(worst, ms);
        if (loader.pending() == 0 && i > 2) loadFrames = i;
      }
    }
    return Median(times);
  };
  int loadFrames = 0, unused = 0;
  double worstLoading = 0, worstWithout = 0;
  const double with = frameTimes(true, loadFrames, worstLoading);
  const double without = frameTimes(false, unused, worstWithout);

  World world;
  world.log.echo = false;
  std::vector<double> loads;
  for (int i = 1; i <= 20; ++i) {
    auto t = Clock::now();
    Texture2D::Load(
        std::string(WHALE_STREAMING_ASSETS) + "/FreeMode/frame" + std::to_string(i) + ".png",
        world.log);
    loads.push_back(Ms(Clock::now() - t));
  }
  std::printf("frame player, 20 pictures of 320 x 180 loading (headless, update only):\n");
  std::printf("  %-34s %8.3f ms/frame median, worst %.3f ms while loading (%d frames)\n",
              "menu scenery + preview", with, worstLoading, loadFrames);
  std::printf("  %-34s %8.3f ms/frame median\n", "menu scenery without the preview", without);
  std::printf("  %-34s %8.3f ms (what each picture would cost a frame)\n",
              "one picture read on the main thread", Median(loads));
}

// ---- the menu drawn

std::unique_ptr<RenderWindow> OpenWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LP_NUM_THREADS", "2", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  std::string error;
  RenderWindow::Options options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  auto window = RenderWindow::Open(options, error);
  if (!window) std::fprintf(stderr, "no window: %s\n", error.c_str());
  return window;
}

struct Drawn {
  double fps = 0, renderMs = 0;
  int calls = 0;
};

Drawn DrawMenu(RenderWindow& window, bool merged) {
  auto world = NewWorld();
  world->screen.size = {static_cast<float>(window.width()), static_cast<float>(window.height())};
  auto& renderer = world->Install(std::make_unique<Renderer>(*world, window));
  world->Build([&] {
    BuildMenuScenery(*world, merged);
    BuildMenuInterface(*world);
  });
  std::vector<double> frames, cpu, calls;
  for (int i = 0; i < 400; ++i) {
    auto t = Clock::now();
    world->Frame(1.0 / 60.0);
    window.Swap();
    if (i < 60) continue;  // the first second: everything uploaded, the toggles in place
    frames.push_back(Ms(Clock::now() - t));
    cpu.push_back(renderer.cpuMilliseconds());
    calls.push_back(renderer.drawCalls());
  }
  return {1000.0 / Median(frames), Median(cpu), static_cast<int>(Median(calls))};
}

void Shots(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    auto window = OpenWindow(w, h);
    if (!window) return;
    for (int scene = 0; scene < 2; ++scene) {
      auto world = NewWorld();
      world->application.dataPath = dir;
      world->screen.size = {static_cast<float>(w), static_cast<float>(h)};
      auto& renderer = world->Install(std::make_unique<Renderer>(*world, *window));
      world->Build([&] {
        BuildMenuScenery(*world);
        if (scene == 0)
          BuildMenuInterface(*world);
        else
          BuildModeSelection(*world);
      });
      // The menu after its whale has settled; the preview while its clip plays.
      const int frames = scene == 0 ? 6 * 60 : 3 * 60;
      for (int i = 0; i < frames; ++i) {
        world->Frame(1.0 / 60.0);
        window->Swap();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      renderer.CaptureNextFrame((scene == 0 ? "menu-" : "preview-") + std::to_string(w) + "x" +
                                std::to_string(h) + ".png");
      world->Frame(1.0 / 60.0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--shots") {
    Shots(argv[2]);
    return 0;
  }
  FramePlayerCost();
  auto window = OpenWindow(1280, 720);
  if (!window) return 1;
  std::printf("main menu scenery at 1280 x 720, llvmpipe with 2 threads:\n");
  // Three rounds taking turns, so that neither variant has the machine to itself: the median
  // round of each is printed.
  std::vector<Drawn> rounds[2];
  for (int round = 0; round < 3; ++round)
    for (int merged = 1; merged >= 0; --merged) rounds[merged].push_back(DrawMenu(*window, merged));
  for (int merged = 1; merged >= 0; --merged) {
    std::vector<Drawn>& r = rounds[merged];
    std::sort(r.begin(), r.end(), [](const Drawn& a, const Drawn& b) { return a.fps < b.fps; });
    const Drawn& d = r[r.size() / 2];
    std::printf("  %-34s %8.1f fps, %3d draw calls, %.2f ms renderer CPU (medians)\n",
                merged ? "rocks and coral merged" : "rocks and coral apart", d.fps, d.calls,
                d.renderMs);
  }
  return 0;
}
