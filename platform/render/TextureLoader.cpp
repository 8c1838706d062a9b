#include "platform/render/TextureLoader.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "platform/core/World.h"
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

TextureLoader::TextureLoader(World& world) : world_(world) {}

TextureLoader::~TextureLoader() {
  // Long enough for a large picture that is being decoded, short enough not to be felt.
  constexpr auto kExitWait = std::chrono::milliseconds(250);
  bool idle = true;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    idle = shared_->idle.wait_for(lock, kExitWait, [this] { return !shared_->busy; });
  }
  if (!worker_.joinable()) return;
  if (idle)
    worker_.join();
  else
    worker_.detach();
}

std::unique_ptr<TextureRequest> TextureLoader::Get(const std::string& path) {
  auto job = std::make_shared<TextureJob>();
  job->path = path;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->queue.push_back(job);
    ++shared_->unfinished;
    if (!worker_.joinable()) worker_ = std::thread([shared = shared_] { Work(shared); });
  }
  shared_->wake.notify_one();
  return std::make_unique<TextureRequest>(job);
}

size_t TextureLoader::pending() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->unfinished;
}

void TextureLoader::WaitForWorker() {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(
      lock, [this] { return (shared_->queue.empty() && !shared_->busy) || shared_->stopping; });
}

void TextureLoader::PreUpdate() {
  // Headless, a frame is 1/60 s however long it takes, and a script races through them: the
  // frame after a request waits for the reader, so that a run reads the same pictures at the
  // same frames however busy the machine is. A reader stuck that long is waited for no more.
  if (world_.application.isHeadless && !stopWaiting_) {
    constexpr auto kHeadlessWait = std::chrono::seconds(10);
    std::unique_lock lock(shared_->mutex);
    if (!shared_->idle.wait_for(lock, kHeadlessWait, [this] {
          return (shared_->queue.empty() && !shared_->busy) || shared_->stopping;
        })) {
      stopWaiting_ = true;
      world_.log.Error(
          "the picture reader has taken over 10 s on one file; frames no longer wait for it");
    }
  }
  std::vector<std::shared_ptr<TextureJob>> ready;
  {
    std::lock_guard lock(shared_->mutex);
    ready.swap(shared_->finished);
    shared_->unfinished -= ready.size();
  }
  for (auto& job : ready) job->done = true;
}

void TextureLoader::Work(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
    if (s.stopping) return;
    std::shared_ptr<TextureJob> job = std::move(s.queue.front());
    s.queue.pop_front();
    s.busy = true;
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
    s.finished.push_back(std::move(job));
    s.busy = false;
    s.idle.notify_all();
  }
}
