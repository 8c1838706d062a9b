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

void YieldToForeground() {
#if defined(__linux__)
  // On Linux (and Android) a nice value belongs to a thread; at 19 the thread gets about a
  // sixtieth of a core's share beside one at the default.
  const auto self = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, self);
  if (errno == 0 && now < 19) setpriority(PRIO_PROCESS, self, 19);
#endif
}

void YieldToEveryone() {
  YieldToForeground();
#if defined(__linux__)
  // The idle class runs a thread only on what the other classes leave of a core, and any thread
  // may put itself there.
  const sched_param none{};
  sched_setscheduler(0, SCHED_IDLE, &none);
#endif
}

}  // namespace BackgroundWork
