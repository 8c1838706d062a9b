// The command line of the game binary:
//   whale [--headless] [--prefs PATH] [--data DIR] [--script FILE] [--seed N]
//         [--device NAME] [--window WxH] [--fullscreen] [--frames N] [--scene NAME]
//         [--scene-scale F]
// The window's size (or the headless screen's) is --window's, else the device profile's, else
// 1280 x 720. --scene-scale draws the 3D view at F (0.25 to 1) of the screen's width and height,
// for trying a phone's stretched 3D view on the desktop; by default the screen's density and the
// rasteriser decide (Renderer.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  // A window side in pixels: big enough for the interface, no bigger than any display.
  static constexpr int minWindowSide = 64;
  static constexpr int maxWindowSide = 8192;

  bool headless = false;
  std::string prefsPath;  // empty: <data folder>/prefs.db
  std::string dataDir;    // empty: $XDG_DATA_HOME/whale or ~/.local/share/whale
  std::string scriptPath;
  uint64_t seed = 1;
  int width = 1280, height = 720;
  std::string device;  // a DeviceProfile's name; empty for a plain desktop window
  bool fullscreen = false;
  int frames = -1;       // stop after this many frames; -1 runs until quit
  std::string scene;     // start here instead of the boot scene
  float sceneScale = 0;  // 0: as the screen and the rasteriser ask
  bool help = false;

  // Parses argv; on a bad argument returns nothing and fills `error`.
  static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
  // The data folder these options name (not created).
  std::string DataFolder() const;
};
