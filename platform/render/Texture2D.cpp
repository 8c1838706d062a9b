#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

Texture2D::Texture2D(int width, int height, std::string name_)
    : name(std::move(name_)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255) {}

std::unique_ptr<Texture2D> Texture2D::Load(const std::string& path, Log& log) {
  std::string error;
  auto tex = Decode(path, error);
  if (!tex) log.Error("texture '" + path + "' could not be read: " + error);
  return tex;
}

std::unique_ptr<Texture2D> Texture2D::Decode(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  // The per-thread switch: pictures are decoded on worker threads too.
  stbi_set_flip_vertically_on_load_thread(1);
  unsigned char* data = stbi_load_from_file(file, &w, &h, &n, 4);
  std::fclose(file);
  if (!data) {
    error = stbi_failure_reason();
    return nullptr;
  }
  auto tex = std::make_unique<Texture2D>(w, h, path);
  std::memcpy(tex->pixels_.data(), data, static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return tex;
}

std::unique_ptr<Texture2D> Texture2D::Solid(Color color, int width, int height, std::string name) {
  auto tex = std::make_unique<Texture2D>(width, height, std::move(name));
  for (int y = 0; y < tex->height_; ++y)
    for (int x = 0; x < tex->width_; ++x) tex->SetPixel(x, y, color);
  return tex;
}

namespace {
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}
