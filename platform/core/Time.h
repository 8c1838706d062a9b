// Game time as components see it. The world advances it once per frame; only `timeScale` and
// `targetFrameRate` are for the game to set.
#pragma once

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

  float timeScale = 1;
  int targetFrameRate = 60;

  static constexpr float fixedDeltaTime = 0.02f;
  static constexpr float maxDeltaTime = 1.0f / 3.0f;
};
