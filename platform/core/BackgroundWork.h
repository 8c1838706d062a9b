// Work handed to another thread that the frame does not wait for: making pictures, mip levels,
// screenshots. Such threads yield to the main thread, so that on a device with few cores the
// window, the GL driver and the frame go first and the background work takes what is left.
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace BackgroundWork {

// Lowers the calling thread's scheduling priority, for the rest of its life (a thread may not
// raise it again). Nothing happens where threads have no priority of their own.
void YieldToForeground();

// How many threads to give work that can be split: one for each core this process may run on
// but the main thread's, at least one and at most `most`.
std::size_t Lanes(std::size_t most);

// Runs f() on a thread of its own at background priority; where no thread can be had, f() runs
// on the thread that takes the result, at its priority.
template <class F>
auto Start(F&& f) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
  try {
    return std::async(std::launch::async, [f = std::forward<F>(f)]() mutable {
      YieldToForeground();
      return f();
    });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::forward<F>(f));
  }
}

}  // namespace BackgroundWork
