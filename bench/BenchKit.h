// What the game's benchmark programs share: wall-clock milliseconds, medians, means and
// percentiles, the process's peak resident memory, a quiet world with the game's content
// registered, and the window drawing is measured in.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/GameContent.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWindow.h"

namespace BenchKit {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

inline double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// The smallest value that at least `share` (0 to 1) of the values do not exceed: 0.9 gives the
// 90th percentile (nearest rank).
inline double Percentile(std::vector<double> v, double share) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

inline long PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

// A world with the game's scenes and templates, its log kept quiet, input read first. What the
// game writes to its data folder (settings files, a won level's snapshot) goes to the system's
// temporary folder, not the working one.
inline std::unique_ptr<World> MakeWorld(GameContent& content) {
  auto world = std::make_unique<World>(1);
  world->log.echo = false;
  world->application.dataPath = std::filesystem::temp_directory_path().string();
  world->Get<Input>();
  content.Register(*world);
  return world;
}

// The window that drawing is measured in (1280 x 720 unless asked otherwise): SDL's offscreen
// driver (unless the caller's environment names another) on llvmpipe with two threads, no
// vertical sync. nullptr, with a line on stderr, when none can be opened.
inline std::unique_ptr<RenderWindow> OpenBenchWindow(int width = 1280, int height = 720) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 1);
  std::string error;
  RenderWindow::Options options;
  options.vsync = false;
  options.width = width;
  options.height = height;
  auto window = RenderWindow::Open(options, error);
  if (!window) std::fprintf(stderr, "no window: %s\n", error.c_str());
  return window;
}

}  // namespace BenchKit
