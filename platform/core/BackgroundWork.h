// Work handed to another thread that the frame does not wait for: painting pictures,
// synthesising sounds, making mip levels. Such threads yield to the main thread, so that on a
// device with few cores the window, the GL driver and the frame go first and the background work
// takes what is left.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace BackgroundWork {

// Lowers the calling thread's scheduling priority, for the rest of its life (a thread may not
// raise it again). Nothing happens where threads have no priority of their own.
void YieldToForeground();
// Lower still: the calling thread comes behind background work too, though it is never shut out
// (so that whoever waits for it does not wait on the device's other work).
void YieldToEveryone();

// How many threads to give work that can be split: one for each core this process may run on
// but the main thread's, at least one and at most `most`.
std::size_t Lanes(std::size_t most);

// The priority of a thread that Start gives work to. Threads that such work starts inherit it:
// work that starts a device's own threads (a sound device's mixer) runs at the caller's.
// Spare is for work that no screen waits for yet (the music): it comes behind the background
// work.
enum class Priority { Background, Caller, Spare };

// Runs f() on a thread of its own, at background priority unless asked otherwise; where no thread
// can be had, f() runs on the thread that takes the result, at its priority.
template <class F>
auto Start(F&& f, Priority priority = Priority::Background)
    -> std::future<std::invoke_result_t<std::decay_t<F>>> {
  try {
    return std::async(std::launch::async, [f = std::forward<F>(f), priority]() mutable {
      if (priority == Priority::Background) YieldToForeground();
      if (priority == Priority::Spare) YieldToEveryone();
      return f();
    });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::forward<F>(f));
  }
}

// Items make(0) … make(count − 1), taken in turn by `lanes` background threads and by whoever
// takes the result, who makes those of its share no lane has started yet (at its own priority)
// rather than wait for them. The items may be taken in parts, each part once: a screen takes
// what it shows and leaves the rest to the lanes, for a later screen. `make` runs on several
// threads at once. The lanes make the items from `spareFrom` on at spare priority: those that no
// screen shown first waits for.
template <class T>
class Batch {
 public:
  using Make = std::function<T(std::size_t)>;
  Batch(std::size_t count, std::size_t lanes, Make make, std::size_t spareFrom = SIZE_MAX)
      : work_(std::make_shared<Work>(count)) {
    work_->make = std::move(make);
    // Where no thread can be had there is no lane: whoever takes the items makes them.
    try {
      for (std::size_t lane = 0; lane < lanes && lane < count; ++lane)
        lanes_.push_back(std::async(std::launch::async, [work = work_, spareFrom] {
          YieldToForeground();
          work->Run(0, std::min(spareFrom, work->made.size()));
          if (spareFrom >= work->made.size()) return;
          YieldToEveryone();
          work->Run(spareFrom, work->made.size());
        }));
    } catch (const std::system_error&) {
    }
  }
  Batch(Batch&&) noexcept = default;
  Batch& operator=(Batch&&) = delete;
  // Items nobody has started are left unmade; the lanes end with the items they are making.
  ~Batch() {
    if (work_) work_->Abandon();
  }
  // Every item, in the order asked for.
  std::vector<T> Take() { return Take(0, work_->made.size()); }
  // Items first … first + count − 1 (those of them that exist), in order. An item taken before
  // comes back empty (a default T). What an item's make() threw is thrown here.
  std::vector<T> Take(std::size_t first, std::size_t count) {
    Work& w = *work_;
    const std::size_t end = first + std::min(count, w.made.size() - std::min(first, w.made.size()));
    w.Run(first, end);
    std::vector<T> out;
    std::unique_lock<std::mutex> lock(w.mutex);
    w.madeOne.wait(lock, [&] {
      for (std::size_t i = first; i < end; ++i)
        if (!w.done[i]) return false;
      return true;
    });
    const bool allMade = std::find(w.done.begin(), w.done.end(), false) == w.done.end();
    std::exception_ptr error;
    for (std::size_t i = first; i < end; ++i) {
      if (w.failed[i] && !error) error = std::exchange(w.failed[i], nullptr);
      out.push_back(std::move(w.made[i]));
    }
    lock.unlock();
    // With every item made the lanes are ending: joined now, their threads' stacks go back.
    if (allMade) {
      for (std::future<void>& lane : lanes_) lane.wait();
      lanes_.clear();
    }
    if (error) std::rethrow_exception(error);
    return out;
  }

 private:
  struct Work {
    explicit Work(std::size_t count)
        : made(count), done(count, false), failed(count), claimed(count) {}
    Make make;
    std::vector<T> made;
    std::vector<bool> done;  // under `mutex`, as `failed`
    std::vector<std::exception_ptr> failed;
    std::vector<std::atomic<bool>> claimed;  // each item is made by the one thread that claims it
    std::mutex mutex;
    std::condition_variable madeOne;

    // Makes the items in [first, end) that no other thread has claimed.
    void Run(std::size_t first, std::size_t end) {
      for (std::size_t i = first; i < end; ++i) {
        if (claimed[i].exchange(true)) continue;
        T item{};
        std::exception_ptr error;
        try {
          item = make(i);
        } catch (...) {
          error = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        made[i] = std::move(item);
        failed[i] = error;
        done[i] = true;
        madeOne.notify_all();
      }
    }
    void Abandon() {
      for (std::atomic<bool>& c : claimed) c = true;
    }
  };
  std::shared_ptr<Work> work_;
  // Declared last, so destroyed first: a lane's future waits for the lane to end.
  std::vector<std::future<void>> lanes_;
};

}  // namespace BackgroundWork
