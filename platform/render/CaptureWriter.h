// Screen captures written to PNG files on worker threads, so that a series of captures (a clip
// taken at 24 frames a second) does not stall the frames it captures: a 1280 x 720 picture takes
// a worker about 80 ms to compress, far longer than a frame. Pictures wait in memory until a
// worker is free; when more than `maxPendingBytes` wait already, a new one is refused rather than
// letting memory grow without bound.
//
// Files are written in any order, each whole or not at all; every file queued is written before
// the destructor returns, so a run that ends leaves all its captures behind.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CaptureWriter {
 public:
  // `workers` threads (at least 1), started on the first write.
  explicit CaptureWriter(int workers = 3, size_t maxPendingBytes = size_t{256} << 20);
  ~CaptureWriter();
  CaptureWriter(const CaptureWriter&) = delete;
  CaptureWriter& operator=(const CaptureWriter&) = delete;

  // Queues RGBA pixels (row 0 at the bottom, as GL reads them) for `path`; returns at once.
  // False, and nothing queued, when the pictures already waiting exceed the limit.
  bool Write(std::string path, int width, int height, std::vector<uint8_t> rgbaBottomUp);
  // "PATH (why)" of the captures that could not be written since the last call, for the
  // caller's log: of several failures in a row only the first (a full disk fails them all).
  std::vector<std::string> TakeFailures();
  // Blocks until every queued picture is written. For tests and tools, not for frames.
  void Finish();

 private:
  struct Picture {
    std::string path;
    int width, height;
    std::vector<uint8_t> pixels;
  };
  void Work();

  const int workerCount_;
  const size_t maxPendingBytes_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Picture> queue_;
  size_t pendingBytes_ = 0;  // pictures queued or being written
  int writing_ = 0;
  std::vector<std::string> failures_;
  bool failing_ = false;  // the last capture written failed
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
