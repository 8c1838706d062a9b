#include "platform/core/BackgroundWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Linux keeps a nice value per thread, so the thread's own id is passed; elsewhere 0 stands in.
int ThisThreadsNice() {
#if defined(__linux__)
  return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
#else
  return 0;
#endif
}

}  // namespace

// Background work gives way, spare work gives way to it too; work asked to keep the caller's
// priority (a sound device whose mixing thread inherits the priority of the thread that opens
// it) does not. The caller keeps its own.
TEST(BackgroundWork, RunsOnAnotherThreadThatGivesWayWhileTheCallerKeepsItsPriority) {
  const int before = ThisThreadsNice();
  int niceOf[3] = {0, 0, 0};  // by priority
  for (BackgroundWork::Priority priority :
       {BackgroundWork::Priority::Background, BackgroundWork::Priority::Caller,
        BackgroundWork::Priority::Spare}) {
    SCOPED_TRACE(static_cast<int>(priority));
    auto done = BackgroundWork::Start(
        [] {
          // As a device's own thread would be started from it.
          int nice = 0;
          std::thread([&nice] { nice = ThisThreadsNice(); }).join();
          return std::make_pair(std::this_thread::get_id(), nice);
        },
        priority);
    const auto [worker, nice] = done.get();
    EXPECT_NE(worker, std::this_thread::get_id());
    niceOf[static_cast<int>(priority)] = nice;
    EXPECT_EQ(ThisThreadsNice(), before);
  }
#if defined(__linux__)
  EXPECT_EQ(niceOf[static_cast<int>(BackgroundWork::Priority::Caller)], before);
  EXPECT_GT(niceOf[static_cast<int>(BackgroundWork::Priority::Background)], before);
  EXPECT_GT(niceOf[static_cast<int>(BackgroundWork::Priority::Spare)],
            niceOf[static_cast<int>(BackgroundWork::Priority::Background)]);
#endif
}

// A batch's lanes make its later items, which no first screen waits for, as spare work; what the
// taker makes itself it makes at its own priority.
TEST(BackgroundWork, ABatchsLaterItemsAreSpareWork) {
  const int before = ThisThreadsNice();
  for (std::size_t lanes : {1u, 0u}) {
    SCOPED_TRACE(lanes);
    std::atomic<int> made{0};
    BackgroundWork::Batch<int> batch(
        4, lanes,
        [&made](std::size_t) {
          const int nice = ThisThreadsNice();
          ++made;
          return nice;
        },
        2);
    // With a lane, it makes all four before anything is taken.
    while (lanes > 0 && made < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::vector<int> nice = batch.Take();
    ASSERT_EQ(nice.size(), 4u);
#if defined(__linux__)
    if (lanes > 0) {
      EXPECT_GT(nice[0], before);
      EXPECT_EQ(nice[1], nice[0]);
      EXPECT_GT(nice[2], nice[1]);
      EXPECT_EQ(nice[3], nice[2]);
    } else {
      EXPECT_EQ(nice, std::vector<int>(4, before));
    }
#endif
    EXPECT_EQ(ThisThreadsNice(), before);
  }
}

TEST(BackgroundWork, LanesLeaveTheMainThreadACoreAndStayWithinTheirCap) {
  for (std::size_t most : {0u, 1u, 2u, 3u, 64u}) {
    const std::size_t lanes = BackgroundWork::Lanes(most);
    EXPECT_GE(lanes, 1u) << most;
    // A cap of 0 still gives one lane.
    EXPECT_LE(lanes, most < 1 ? 1 : most) << most;
  }
#if defined(__linux__)
  // Held to one core: one lane; to three: two.
  cpu_set_t all, one, three;
  // The full mask is kept so that it can be put back for later tests.
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  CPU_ZERO(&three);
  int taken = 0;
  for (int c = 0; c < CPU_SETSIZE && taken < 3; ++c)
    if (CPU_ISSET(c, &all)) {
      if (taken == 0) CPU_SET(c, &one);
      CPU_SET(c, &three);
      ++taken;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(BackgroundWork::Lanes(8), 1u);
  // With fewer than three cores allowed, this part is left out.
  if (taken == 3) {
    ASSERT_EQ(sched_setaffinity(0, sizeof three, &three), 0);
    EXPECT_EQ(BackgroundWork::Lanes(8), 2u);
  }
  sched_setaffinity(0, sizeof all, &all);
#endif
}

// Items made on a few threads, and by the thread that takes them, come back in the order they
// were asked for, however the count falls across the threads.
TEST(BackgroundWork, ABatchGivesEveryItemInItsPlace) {
  for (auto [count, lanes] :
       {std::pair<std::size_t, std::size_t>{7, 3}, {2, 3}, {6, 2}, {1, 1}, {5, 0}, {0, 2}}) {
    std::vector<std::string> made =
        BackgroundWork::Batch<std::string>(count, lanes, [](std::size_t i) {
          return std::to_string(i);
        }).Take();
    // Stops here on a wrong size, as the loop indexes up to count.
    ASSERT_EQ(made.size(), count);
    for (std::size_t i = 0; i < count; ++i)
      EXPECT_EQ(made[i], std::to_string(i)) << count << " on " << lanes;
  }
}

// A screen takes the part it shows: only that part is made on its thread, the rest stays for the
// lanes (none here) or a later take, and each part comes back in its order, however it is cut.
TEST(BackgroundWork, ABatchTakenInPartsMakesOnlyThePartAskedFor) {
  for (auto [count, cut] : {std::pair<std::size_t, std::size_t>{6, 2}, {3, 0}, {3, 3}, {1, 1}}) {
    std::atomic<int> calls{0};
    BackgroundWork::Batch<std::string> batch(count, 0, [&calls](std::size_t i) {
      ++calls;
      return std::to_string(i);
    });
    std::vector<std::string> first = batch.Take(0, cut);
    EXPECT_EQ(calls, static_cast<int>(cut)) << count << " cut at " << cut;
    std::vector<std::string> rest = batch.Take(cut, count);  // past the end: what there is
    EXPECT_EQ(calls, static_cast<int>(count));
    first.insert(first.end(), rest.begin(), rest.end());
    ASSERT_EQ(first.size(), count);
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(first[i], std::to_string(i));
    EXPECT_EQ(batch.Take(0, 1).front(), "") << "an item is handed out once";
  }
  // Left untaken, nothing more is made than was started.
  std::atomic<int> calls{0};
  {
    BackgroundWork::Batch<int> unused(4, 0, [&calls](std::size_t) { return ++calls; });
  }
  EXPECT_EQ(calls, 0);
}

// What an item could not be made with reaches whoever takes that item, and no other.
TEST(BackgroundWork, AnItemThatFailsThrowsWhereItIsTaken) {
  BackgroundWork::Batch<int> batch(3, 2, [](std::size_t i) {
    if (i == 1) throw std::runtime_error("no memory for it");
    return static_cast<int>(i);
  });
  EXPECT_EQ(batch.Take(0, 1), std::vector<int>{0});
  EXPECT_EQ(batch.Take(2, 1), std::vector<int>{2});
  EXPECT_THROW(batch.Take(1, 1), std::runtime_error);
}
