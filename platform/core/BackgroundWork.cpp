#include "platform/core/BackgroundWork.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace BackgroundWork {

std::size_t Lanes(std::size_t most) {
  std::size_t cores = std::thread::hardware_concurrency();
#if defined(__linux__)
  // The cores this process is allowed on, which may be fewer than the machine has.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    cores = static_cast<std::size_t>(CPU_COUNT(&set));
#endif
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, std::max<std::size_t>(most, 1));
}

namespace {

// Lowers the calling thread's nice value to `nice` unless it is lower already.
void LowerTo(int nice) {
#if defined(__linux__)
  // On Linux (and Android) a nice value belongs to a thread.
  const auto self = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, self);
  if (errno == 0 && now < nice) setpriority(PRIO_PROCESS, self, nice);
#else
  (void)nice;
#endif
}

}  // namespace

// At 10 a thread gets about a tenth of a core's share beside one at the default, at 19 about a
// seventh of one at 10: spare work still runs however busy the device is (other apps' threads
// included), only behind the rest.
void YieldToForeground() {
  LowerTo(10);
}

void YieldToEveryone() {
  LowerTo(19);
}

}  // namespace BackgroundWork
