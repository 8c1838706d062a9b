// Timed sequences: C++20 coroutines owned by a component and resumed by the world once per frame,
// after Update. A sequence is written as
//
//   Coroutine LevelManagerScript::SheetSequence() {
//     co_await WaitForSeconds(2);
//     sheet->SetActive(false);
//   }
//
// and started with StartCoroutine(SheetSequence()). It runs synchronously up to its first wait.
// A wait ends on the first frame at which its time has passed, and never in the frame it began.
// Deactivating the owner's object, StopCoroutine and StopAllCoroutines end it at its next wait;
// its locals are destroyed then.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/Time.h"

class Coroutine {
 public:
  enum class WaitKind { None, Scaled, Unscaled, Frame };

  struct promise_type {
    const Time* time = nullptr;  // the owning world's clock, set when the sequence starts
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;     // scaled or unscaled time at which the wait is over
    int suspendFrame = 0;  // frame in which the wait began

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  // Hands the frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace coroutine_detail {
inline void Suspend(Coroutine::Handle h, Coroutine::WaitKind kind, double seconds) {
  auto& p = h.promise();
  p.wait = kind;
  p.suspendFrame = p.time->frameCount;
  if (kind == Coroutine::WaitKind::Scaled) p.wakeAt = p.time->time + seconds;
  if (kind == Coroutine::WaitKind::Unscaled) p.wakeAt = p.time->unscaledTime + seconds;
}
}  // namespace coroutine_detail

// Waits `seconds` of scaled game time (slowed by the global time scale).
struct WaitForSeconds {
  double seconds;
  explicit WaitForSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Suspend(h, Coroutine::WaitKind::Scaled, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Suspend(h, Coroutine::WaitKind::Unscaled, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time when `unscaled`, else of scaled game time: for sequences that run
// either way (a dialog that opens over a frozen game).
struct WaitForTime {
  double seconds;
  bool unscaled;
  WaitForTime(double s, bool realTime) : seconds(s), unscaled(realTime) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Suspend(
        h, unscaled ? Coroutine::WaitKind::Unscaled : Coroutine::WaitKind::Scaled, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const {
    coroutine_detail::Suspend(h, Coroutine::WaitKind::Frame, 0);
  }
  void await_resume() const noexcept {}
};
