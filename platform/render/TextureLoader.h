// Pictures read from local files without the main thread ever waiting on a file: Get() names a
// path and returns at once; one worker thread reads and decodes the files in the order asked,
// and finished work is handed to its requests at the start of the next frame (PreUpdate), so a
// request is never done in the frame it was made and a frame never waits for a disk. Reached
// with world.Get<TextureLoader>(); it works headless too (it reads files, it draws nothing).
//
// The worker starts with the first request and stops with the loader; requests that are still
// unfinished then never finish. A failure (a missing file, a picture that cannot be decoded)
// ends its request with an error text and touches nothing else.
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
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<TextureJob>> queue_;      // waiting for the worker
  std::vector<std::shared_ptr<TextureJob>> finished_;  // read, waiting for the next frame
  size_t unfinished_ = 0;                              // asked for, not yet handed over
  bool busy_ = false;                                  // the worker holds a job
  bool stopping_ = false;
  std::thread worker_;
};
