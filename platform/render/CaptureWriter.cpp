#include "platform/render/CaptureWriter.h"

#include <algorithm>
#include <utility>

#include "platform/render/internal/CaptureFile.h"

CaptureWriter::CaptureWriter(int workers, size_t maxPendingBytes)
    : workerCount_(std::max(1, workers)), maxPendingBytes_(maxPendingBytes) {}

CaptureWriter::~CaptureWriter() {
  // Waiting comes first, so the queue is drained before the workers are told to stop.
  Finish();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

bool CaptureWriter::Write(std::string path, int width, int height,
                          std::vector<uint8_t> rgbaBottomUp) {
  {
    std::lock_guard lock(mutex_);
    // One picture always fits, however large, so that a single shot is never refused.
    if (pendingBytes_ > 0 && pendingBytes_ + rgbaBottomUp.size() > maxPendingBytes_) return false;
    pendingBytes_ += rgbaBottomUp.size();
    queue_.push_back({std::move(path), width, height, std::move(rgbaBottomUp)});
    if (workers_.empty())
      for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
  return true;
}

std::vector<std::string> CaptureWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void CaptureWriter::Finish() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last picture may have been popped but still be on its way to
  // disk.
  done_.wait(lock, [this] { return queue_.empty() && writing_ == 0; });
}

void CaptureWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to write
    Picture p = std::move(queue_.front());
    queue_.pop_front();
    ++writing_;
    lock.unlock();
    std::string error;
    const bool written = CaptureFile::WritePng(p.path, p.width, p.height, p.pixels, error);
    lock.lock();
    --writing_;
    pendingBytes_ -= p.pixels.size();
    // A full disk fails every capture of a series: the first one is told, the rest only once
    // one has been written again.
    if (!written && !failing_) failures_.push_back(p.path + " (" + error + ")");
    failing_ = !written;
    if (queue_.empty() && writing_ == 0) done_.notify_all();
  }
}
