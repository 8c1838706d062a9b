// A headless world for the ad stand-ins: frames of 1/60 s, the full-screen panel and banners on
// a real interface, and taps that go through the pointer as a finger's would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiAutomation.h"

struct AdsFixture : ::testing::Test {
  World world;
  Input& input = world.Get<Input>();
  AdsRuntime& runtime = world.Get<AdsRuntime>();
  AdOverlay& overlay = world.Get<AdOverlay>();
  AudioSystem& audio = world.Get<AudioSystem>();

  AdsFixture() { world.log.echo = false; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  // Whether a finger could tap the button bound to `handler` now.
  bool CanTap(const std::string& handler) {
    Vector2 p;
    std::string error;
    return FindClickTarget(world, handler, p, error);
  }
  bool Tap(const std::string& handler) {
    Vector2 p;
    std::string error;
    if (!FindClickTarget(world, handler, p, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    input.QueuePointerDown(0, p);
    Frames(1);
    input.QueuePointerUp(0, p);
    Frames(1);
    return true;
  }
};
