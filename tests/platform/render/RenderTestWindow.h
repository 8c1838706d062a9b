// The window the drawing tests share: SDL's offscreen video driver on Mesa's software GL, opened
// once per test program. No window means the test fails, loudly: these tests must run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/RenderWindow.h"

inline RenderWindow* TestWindow() {
  static std::unique_ptr<RenderWindow> window;
  static std::string error;
  if (!window && error.empty()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    RenderWindow::Options options;
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    window = RenderWindow::Open(options, error);
  }
  EXPECT_NE(window, nullptr) << "no GL context with SDL's offscreen driver: " << error;
  return window.get();
}
