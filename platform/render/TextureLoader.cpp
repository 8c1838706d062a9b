/*
 * Moves each picture request through a queue, a worker thread and a finished list, then marks it
 * done on the main thread. Request and loader share the job, so either may be destroyed first. The
 * mutex guards the lists, the count and the flags, while files are decoded outside it.
 */
#include "platform/render/TextureLoader.h"

#include <atomic>
#include <utility>

#include "platform/render/Texture2D.h"

// What a request and the loader share. The worker writes `texture` and `error` before the job
// goes on the finished list, under the loader's mutex; `done` is written and read on the main
// thread only, after the hand-over.
struct TextureJob {
  std::string path;
  std::unique_ptr<Texture2D> texture;
  std::string error;
  bool done = false;
  // Atomic because a request's destructor sets it without the mutex while the worker may be
  // reading it.
  std::atomic<bool> abandoned{false};
};

TextureRequest::TextureRequest(std::shared_ptr<TextureJob> job) : job_(std::move(job)) {}

TextureRequest::~TextureRequest() {
  job_->abandoned = true;
}

const std::string& TextureRequest::path() const {
  return job_->path;
}

bool TextureRequest::isDone() const {
  return job_->done;
}

const std::string& TextureRequest::error() const {
  static const std::string none;
  // Until `done` is set the worker may still be writing the job's error, so it is not read.
  return job_->done ? job_->error : none;
}

std::unique_ptr<Texture2D> TextureRequest::TakeTexture() {
  if (!job_->done) return nullptr;
  return std::move(job_->texture);
}

TextureLoader::TextureLoader(World&) {}

TextureLoader::~TextureLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::unique_ptr<TextureRequest> TextureLoader::Get(const std::string& path) {
  auto job = std::make_shared<TextureJob>();
  job->path = path;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
    ++unfinished_;
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
  return std::make_unique<TextureRequest>(job);
}

size_t TextureLoader::pending() const {
  std::lock_guard lock(mutex_);
  return unfinished_;
}

void TextureLoader::WaitForWorker() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the worker takes a job off it before decoding.
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stopping_; });
}

void TextureLoader::PreUpdate() {
  std::vector<std::shared_ptr<TextureJob>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
    unfinished_ -= ready.size();
  }
  for (auto& job : ready) job->done = true;
}

void TextureLoader::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Tested before a job is taken, so jobs still queued at shutdown are dropped.
    if (stopping_) return;
    std::shared_ptr<TextureJob> job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Unlocked while decoding, so that Get() and PreUpdate() wait for a list change at most, not
    // for a file.
    lock.unlock();

    std::unique_ptr<Texture2D> texture;
    std::string error;
    // Nobody is waiting for an abandoned picture: skip the disk and the decoding.
    if (!job->abandoned) {
      texture = Texture2D::Decode(job->path, error);
      if (!texture) error = "'" + job->path + "' could not be read: " + error;
    }

    lock.lock();
    job->texture = std::move(texture);
    job->error = std::move(error);
    finished_.push_back(std::move(job));
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}
