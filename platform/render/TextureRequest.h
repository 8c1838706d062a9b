// One picture asked of the TextureLoader: a file read and decoded off the main thread. The
// request belongs to whoever asked; while it waits it costs the main thread nothing, and once it
// is done it holds either the texture or an error text, never both.
//
//   auto request = world.Get<TextureLoader>().Get(path);
//   while (!request->isDone()) co_await NextFrame();
//   if (!request->error().empty()) log.Error(request->error());
//   else texture = request->TakeTexture();
//
// Dropping an unfinished request abandons it: the loader skips or discards its work.
#pragma once

#include <memory>
#include <string>

class Texture2D;
struct TextureJob;

class TextureRequest {
 public:
  explicit TextureRequest(std::shared_ptr<TextureJob> job);
  ~TextureRequest();
  TextureRequest(const TextureRequest&) = delete;
  TextureRequest& operator=(const TextureRequest&) = delete;

  // The path as it was asked for.
  const std::string& path() const;
  // False in the frame of the request; true from the start of a later frame once the file has
  // been read (or could not be), and from then on.
  bool isDone() const;
  // Empty unless the request is done and failed: "'<path>' could not be read: <reason>".
  const std::string& error() const;
  // The picture of a done, successful request, handed over once; nullptr before, after a
  // failure and on every later call. The caller owns it.
  std::unique_ptr<Texture2D> TakeTexture();

 private:
  std::shared_ptr<TextureJob> job_;
};
