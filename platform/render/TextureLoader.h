// Pictures read from local files without the main thread ever waiting on a file: Get() names a
// path and returns at once; one worker thread reads and decodes the files in the order asked,
// and finished work is handed to its requests at the start of the next frame (PreUpdate), so a
// request is never done in the frame it was made and, in a window, a frame never waits for a
// disk. Reached with world.Get<TextureLoader>(); it works headless too (it reads files, it draws
// nothing), where the frame after a request waits for it, so that a headless run is the same
// however busy the machine is.
//
// The worker starts with the first request and stops with the loader; requests that are still
// unfinished then never finish. The loader waits a moment for a worker that is still reading,
// and no longer: one stuck on a disk that does not answer is left to end on its own, so that
// quitting never hangs. A failure (a missing file, a picture that cannot be decoded) ends its
// request with an error text and touches nothing else.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/TextureRequest.h"

class World;

class TextureLoader : public Subsystem {
 public:
  explicit TextureLoader(World& world);
  ~TextureLoader() override;
  TextureLoader(const TextureLoader&) = delete;
  TextureLoader& operator=(const TextureLoader&) = delete;

  // Starts reading the picture at `path` (a file path; no other scheme is read). Never blocks.
  std::unique_ptr<TextureRequest> Get(const std::string& path);
  // Requests asked for and not yet handed over.
  size_t pending() const;
  // Blocks until the worker has finished every file asked for so far (they are handed over at
  // the next frame as usual). For tests and tools that want a known frame; never for the game.
  void WaitForWorker();

  void PreUpdate() override;

 private:
  // What the loader and its worker share; the worker keeps it alive should it outlive the
  // loader.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::shared_ptr<TextureJob>> queue;      // waiting for the worker
    std::vector<std::shared_ptr<TextureJob>> finished;  // read, waiting for the next frame
    size_t unfinished = 0;                              // asked for, not yet handed over
    bool busy = false;                                  // the worker holds a job
    bool stopping = false;
  };
  static void Work(const std::shared_ptr<Shared>& shared);

  World& world_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread worker_;
  bool stopWaiting_ = false;  // headless, a reader took too long once
};
