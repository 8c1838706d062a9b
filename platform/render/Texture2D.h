// A picture in memory: RGBA8 pixels, row 0 at the bottom. The renderer uploads it when it is
// first drawn and again after `Apply()`; headless runs never upload anything.
//
// A picture the game paints in code need not sit in memory beside its GPU copy: given its
// painter, the texture lets its pixels go once the renderer has uploaded them, and paints them
// again when they are next asked for (an upload after a scene change or a lost GL context, a
// read). Main thread only, like the renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Liveness.h"

class Log;

class Texture2D {
 public:
  Texture2D(int width, int height, std::string name = "");

  // The largest side a picture read from a file may have: the largest window's, so that every
  // screen capture reads back.
  static constexpr int kMaxSide = 8192;

  // Reads a PNG file of at most kMaxSide pixels a side. A missing or bad file (another format,
  // a bigger picture) gives one log line and nullptr.
  static std::unique_ptr<Texture2D> Load(const std::string& path, Log& log);
  // The same without a log, safe on any thread: nullptr and the reason in `error` on failure.
  static std::unique_ptr<Texture2D> Decode(const std::string& path, std::string& error);
  // A single-colour texture.
  static std::unique_ptr<Texture2D> Solid(Color color, int width = 4, int height = 4,
                                          std::string name = "");

  int width() const { return width_; }
  int height() const { return height_; }
  std::string name;

  // Pixel access; x, y clamped to the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Writing the pixels makes them the texture's own: it forgets its painter.
  std::vector<uint8_t>& pixels();
  // Painted again first if they were let go.
  const std::vector<uint8_t>& pixels() const;

  // `paint` must give the same width x height RGBA8 pixels every time it runs.
  using Painter = std::function<std::vector<uint8_t>()>;
  void SetPainter(Painter paint) { painter_ = std::move(paint); }
  bool hasPainter() const { return static_cast<bool>(painter_); }
  // Lets the pixels go if the painter can make them again (the renderer calls it once it holds
  // them); a texture without a painter keeps them.
  void ReleasePixels() const;
  // Whether the pixels are in memory now.
  bool pixelsHeld() const { return !pixels_.empty(); }
  // Marks the pixels changed so that the renderer uploads them again.
  void Apply() { ++version_; }
  uint32_t version() const { return version_; }
  // Expires when this texture is destroyed or assigned over (see Liveness.h).
  std::weak_ptr<const int> liveness() const { return liveness_.token(); }
  // Never the same for two textures of the run, nor for one assigned over (see Liveness.h).
  uint64_t serial() const { return liveness_.serial(); }

 private:
  int width_, height_;
  // Mutable: a painted picture's pixels are only a copy of what its painter makes.
  mutable std::vector<uint8_t> pixels_;
  Painter painter_;
  uint32_t version_ = 1;
  Liveness liveness_;
};

// A region of a texture drawn by the interface (pixel rectangle, row 0 at the bottom).
struct Sprite {
  std::string name;
  const Texture2D* texture = nullptr;
  Rect rect;  // in texture pixels; an empty rect means the whole texture
};
