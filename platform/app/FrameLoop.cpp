/*
 * Steps the game one frame at a time: it first decides whether the renderer may skip drawing, then
 * advances the world by a fixed or measured time and swaps the window. Pace keeps its own schedule
 * in `next_`, apart from `last_`, which measures frame time.
 */
#include "platform/app/FrameLoop.h"

#include <thread>

#include "platform/app/EventPump.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

FrameLoop::FrameLoop(World& world, RenderWindow* window, EventPump* pump)
    : world_(world), window_(window), pump_(pump), last_(Clock::now()), next_(last_) {}

bool FrameLoop::Pump() {
  return !pump_ || pump_->Pump();
}

void FrameLoop::HoldBackIdleFrames() {
  Renderer* renderer = world_.TryGet<Renderer>();
  if (!renderer) return;
  const int target =
      world_.time.targetFrameRate > 0 ? world_.time.targetFrameRate : Time::gameFrameRate;
  framesSinceInput_ = world_.Get<Input>().idle() ? framesSinceInput_ + 1 : 0;
  if (renderer->framesDrawn() != drawnBefore_) framesSinceDrawn_ = 0;
  drawnBefore_ = renderer->framesDrawn();
  ++framesSinceDrawn_;  // counting the one about to run
  const int rate = world_.Get<RenderSettings>().idleFrameRate;
  if (rate <= 0 || rate >= target || framesSinceInput_ <= target / 2) return;
  // At a target of 60 and an idle rate of 10, counts 1 to 5 give products below 60 and may be held
  // back; the sixth frame may draw.
  if (framesSinceDrawn_ * rate < target) renderer->MayHoldBack();
}

void FrameLoop::Frame(bool fixed) {
  HoldBackIdleFrames();
  double dt = 1.0 / Time::gameFrameRate;
  const auto now = Clock::now();
  if (!fixed) dt = std::chrono::duration<double>(now - last_).count();
  // Moves on in fixed frames too, so a later measured frame does not take in their time.
  last_ = now;
  world_.Frame(dt);
  if (window_) window_->Swap();
}

void FrameLoop::Pace() {
  const int rate =
      world_.time.targetFrameRate > 0 ? world_.time.targetFrameRate : Time::gameFrameRate;
  // Counts on from the previous due time, not from now, so a late wake-up shortens the next wait
  // instead of lowering the rate.
  next_ += std::chrono::microseconds(1000000 / rate);
  const auto now = Clock::now();
  if (next_ < now - std::chrono::milliseconds(100)) next_ = now;  // fell behind: do not race
  std::this_thread::sleep_until(next_);
}
