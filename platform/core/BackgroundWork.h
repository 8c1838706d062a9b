// Work handed to another thread that the frame does not wait for: painting pictures,
// synthesising sounds, making mip levels. Such threads yield to the main thread, so that on a
// device with few cores the window, the GL driver and the frame go first and the background work
// takes what is left.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace BackgroundWork {

// Lowers the calling thread's scheduling priority, for the rest of its life (a thread may not
// raise it again). Nothing happens where threads have no priority of their own.
void YieldToForeground();

// How many threads to give work that can be split: one for each core this process may run on
// but the main thread's, at least one and at most `most`.
std::size_t Lanes(std::size_t most);

// The priority of a thread that Start gives work to. Threads that such work starts inherit it:
// work that starts a device's own threads (a sound device's mixer) runs at the caller's.
enum class Priority { Background, Caller };

// Runs f() on a thread of its own, at background priority unless asked otherwise; where no thread
// can be had, f() runs on the thread that takes the result, at its priority.
template <class F>
auto Start(F&& f, Priority priority = Priority::Background)
    -> std::future<std::invoke_result_t<std::decay_t<F>>> {
  try {
    return std::async(std::launch::async, [f = std::forward<F>(f), priority]() mutable {
      if (priority == Priority::Background) YieldToForeground();
      return f();
    });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::forward<F>(f));
  }
}

// Items make(0) … make(count − 1), taken in turn by `lanes` background threads and by whoever
// takes the result, who makes those no lane has started yet (at its own priority) rather than
// wait for them. `make` runs on several threads at once.
template <class T>
class Batch {
 public:
  using Make = std::function<T(std::size_t)>;
  Batch(std::size_t count, std::size_t lanes, Make make) : work_(std::make_shared<Work>()) {
    work_->make = std::move(make);
    work_->made.resize(count);
    for (std::size_t lane = 0; lane < lanes && lane < count; ++lane)
      lanes_.push_back(Start([work = work_] { work->Run(); }));
  }
  // Every item, in the order asked for; once.
  std::vector<T> Take() {
    work_->Run();
    for (std::future<void>& lane : lanes_) lane.get();
    lanes_.clear();
    return std::move(work_->made);
  }

 private:
  struct Work {
    Make make;
    std::vector<T> made;
    std::atomic<std::size_t> next{0};
    // Each item is made by one thread only, and read once every lane has ended.
    void Run() {
      for (std::size_t i; (i = next.fetch_add(1)) < made.size();) made[i] = make(i);
    }
  };
  std::shared_ptr<Work> work_;
  std::vector<std::future<void>> lanes_;
};

}  // namespace BackgroundWork
