// The game's frame loop, one frame at a time, for the app and for whatever measures it the way
// the app runs: the window's events, the world's frame of game time, presenting, and the wait
// until the next frame is due at the world's target frame rate.
//   - A fixed frame is exactly 1/60 s (headless, or under an automation script); otherwise a
//     frame takes the real time since the last one.
//   - The renderer presents only the frames whose picture changed (Renderer.h); the loop runs
//     every frame all the same, so input is read and answered at the full rate, and every
//     animation keeps its timing whatever is drawn.
//   - A scene that asks for a lower rate while the player does nothing
//     (RenderSettings::idleFrameRate) has the frames in between held back; from the frame input
//     arrives in, and for half a second after it, every changed frame is drawn.
#pragma once

#include <chrono>

class EventPump;
class RenderWindow;
class World;

class FrameLoop {
 public:
  // `window` and `pump` are null headless; neither is owned.
  FrameLoop(World& world, RenderWindow* window, EventPump* pump);

  // Handles the window's events; false once the window has been closed.
  bool Pump();
  // One frame of the world, then presents what the renderer drew.
  void Frame(bool fixed);
  // Sleeps until the next frame is due. A loop that fell far behind starts counting afresh
  // instead of racing to catch up.
  void Pace();

 private:
  using Clock = std::chrono::steady_clock;
  void HoldBackIdleFrames();

  World& world_;
  RenderWindow* window_;
  EventPump* pump_;
  Clock::time_point last_, next_;
  int framesSinceInput_ = 0, framesSinceDrawn_ = 0, drawnBefore_ = 0;
};
