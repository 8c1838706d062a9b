#include "platform/app/App.h"

#include <cstdio>
#include <filesystem>

#include "platform/app/AppOptions.h"
#include "platform/app/DeviceOutline.h"
#include "platform/app/DeviceProfile.h"
#include "platform/app/EventPump.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/GameContent.h"
#include "platform/app/PreferredLocale.h"
#include "platform/app/SafeAreaSource.h"
#include "platform/app/ScriptRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace {

void OpenDataFolder(World& world, const AppOptions& options) {
  std::string data = options.DataFolder();
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) world.log.Error("cannot create the data folder " + data + ": " + ec.message());
  world.application.dataPath = data;
  // What a write cut short by a kill left behind (the target itself is whole, old or new).
  if (const int n = AtomicFile::RemoveLeftovers(data); n > 0)
    world.log.Info("removed " + std::to_string(n) + " unfinished temporary file(s) from " + data);
  std::string prefs = options.prefsPath.empty() ? data + "/prefs.db" : options.prefsPath;
  world.Install(std::make_unique<Prefs>(world, prefs));
}

// Files shipped with the game (the free-mode preview's pictures) sit in "StreamingAssets" next
// to the executable, in the build tree as in an installed copy.
std::string StreamingAssetsFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : "whale", ec);
  return (exe.parent_path() / "StreamingAssets").string();
}

}  // namespace

int RunApp(int argc, char** argv, std::unique_ptr<GameContent> content) {
  std::string error;
  std::optional<AppOptions> parsed = AppOptions::Parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "whale: %s\n%s", error.c_str(), AppOptions::Usage());
    return 2;
  }
  const AppOptions& options = *parsed;
  if (options.help) {
    std::fputs(AppOptions::Usage(), stdout);
    return 0;
  }

  std::optional<Script> script;
  if (!options.scriptPath.empty()) {
    script = Script::Load(options.scriptPath, content->StateFields(), error);
    if (!script) {
      std::fprintf(stderr, "whale: %s\n", error.c_str());
      return 2;
    }
  }

  // The window (and its GL context) must outlive the world's renderer; the pump goes first.
  std::unique_ptr<RenderWindow> window;
  World world(options.seed);
  world.application.locale = PreferredLocale();
  world.Get<Input>();  // first, so that input is read before anything else in a frame
  // Headless this is the screen for the whole run; a window describes its own when it opens.
  const SafeAreaSource safeArea(world, DeviceProfile::Find(options.device));
  world.screen.size = {static_cast<float>(options.width), static_cast<float>(options.height)};
  safeArea.Describe(world.screen);
  std::unique_ptr<EventPump> pump;
  OpenDataFolder(world, options);
  world.application.streamingAssetsPath = StreamingAssetsFolder(argc > 0 ? argv[0] : nullptr);
  content->StartMaking(world);

  if (!options.headless) {
    RenderWindow::Options wo;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    wo.title = content->title();
    window = RenderWindow::Open(wo, error);
    if (!window) {
      std::fprintf(stderr, "whale: no display found: set DISPLAY, or run with --headless\n");
      if (!error.empty()) world.log.Info(error);
      return 1;
    }
    world.application.isHeadless = false;
    window->DisableScreenSaver();
    world.Install(std::make_unique<AudioSystem>(world, AudioSystem::Device::OpenAL, "", true));
    world.Install(std::make_unique<Renderer>(world, *window)).SetSceneScale(options.sceneScale);
    pump = std::make_unique<EventPump>(world, *window,
                                       [&safeArea](Screen& screen) { safeArea.Describe(screen); });
  }
  content->Register(world);

  std::unique_ptr<ScriptRunner> runner;
  if (script)
    runner = std::make_unique<ScriptRunner>(world, *content, std::move(*script), options.seed);

  std::string first = options.scene.empty() ? content->firstScene() : options.scene;
  if (!world.HasScene(first)) {
    std::fprintf(stderr, "whale: no scene named '%s'\n", first.c_str());
    return 2;
  }
  world.LoadSceneNow(first);
  // After the first scene has brought the interface's overlay, so that the glass goes on top.
  std::unique_ptr<DeviceOutline> outline;
  if (const DeviceProfile* profile = DeviceProfile::Find(options.device); profile && window)
    outline = std::make_unique<DeviceOutline>(world, *profile);

  // Headless, every frame is exactly 1/60 s: flat out under a script, at the game's own pace
  // otherwise. In a window, frames take the real time between them, capped at the target rate.
  // When a script ends in a window the game goes on under the player's control.
  FrameLoop loop(world, window.get(), pump.get());
  bool scriptRunning = runner != nullptr;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (!loop.Pump()) break;
    if (scriptRunning && !runner->Tick()) {
      scriptRunning = false;
      if (!window || runner->quitRequested()) break;
    }
    if (world.application.quitRequested) break;
    loop.Frame(!window || scriptRunning);
    if (window || !scriptRunning) loop.Pace();
  }
  if (runner) return runner->failures() > 0 ? 1 : 0;
  return 0;
}
