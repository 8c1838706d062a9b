// Game time as components see it. The world advances it once per frame; only `timeScale` and
// `targetFrameRate` are for the game to set.
#pragma once

#include <cmath>

struct Time {
  // Seconds of this frame, scaled by timeScale; real frame time is capped at maxDeltaTime first.
  // Inside FixedUpdate it reads fixedDeltaTime.
  float deltaTime = 0;
  // Real seconds of this frame, not scaled.
  float unscaledDeltaTime = 0;
  // Scaled seconds since the world started (double so that long runs keep frame precision).
  double time = 0;
  double unscaledTime = 0;
  // Scaled seconds at the last fixed step.
  double fixedTime = 0;
  int frameCount = 0;

  // The frame rate the game is made for: a headless or scripted frame is exactly 1/gameFrameRate
  // of a second, and the target frame rate starts there.
  static constexpr int gameFrameRate = 60;
  // Whole frames at gameFrameRate that cover `seconds` (finite, from 0); a float's hair over a
  // whole number of frames does not make one more.
  static long FramesFor(double seconds) {
    return static_cast<long>(std::ceil(seconds * gameFrameRate - 1e-6));
  }

  float timeScale = 1;
  int targetFrameRate = gameFrameRate;

  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr float maxDeltaTime = 1.0f / 3.0f;
};
