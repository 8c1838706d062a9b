#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
// The game's pictures are PNG files. The other formats' decoders are left out: a few bytes that
// claim to be a huge TGA keep that decoder reading past the end for seconds.
#define STBI_ONLY_PNG
namespace {
// stb_image copies zero bytes to a buffer not yet made on a PNG whose first data chunk is
// empty: harmless, yet undefined behaviour for memcpy. Its copies go through this instead
// (<cstring> is in already, so only the decoder's own calls are renamed).
void* CopyBytes(void* to, const void* from, size_t count) {
  return count ? std::memcpy(to, from, count) : to;
}
}  // namespace
#define memcpy CopyBytes
#include <stb/stb_image.h>
#undef memcpy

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

namespace {

// The biggest file read as a picture: more than a picture of kMaxSide a side needs.
constexpr size_t kMaxFileBytes = size_t{512} << 20;

// Whether every chunk of a PNG file ends inside the file. The decoder reserves the memory a data
// chunk claims before reading it, so a few bytes claiming two gigabytes would have it reserve
// them. Files that are no PNG are left to the decoder to refuse.
bool ChunksFit(const std::string& file) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  const size_t size = file.size();
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return true;
  size_t at = 8;
  // Up to the end chunk, after which the decoder reads nothing.
  while (size - at >= 12) {
    const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) |
                          (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length > size - at - 12) return false;
    if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return at == size;
}

}  // namespace

std::unique_ptr<Texture2D> Texture2D::Decode(const std::string& path, std::string& error) {
  std::string bytes;
  if (RegularFile::Read(path, kMaxFileBytes, bytes, error) != RegularFile::Result::Read)
    return nullptr;
  if (!ChunksFit(bytes)) {
    error = "the PNG file is damaged: a chunk runs past its end";
    return nullptr;
  }
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  // The size comes from the header; a picture too big to draw is not decoded at all.
  const auto* png = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (stbi_info_from_memory(png, size, &w, &h, &n) && (w > kMaxSide || h > kMaxSide)) {
    error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
            " pixels, more than " + std::to_string(kMaxSide) + " on a side";
    return nullptr;
  }
  // The per-thread switch: pictures are decoded on worker threads too.
  stbi_set_flip_vertically_on_load_thread(1);
  unsigned char* data = stbi_load_from_memory(png, size, &w, &h, &n, 4);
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

std::vector<uint8_t>& Texture2D::pixels() {
  std::as_const(*this).pixels();
  painter_ = nullptr;
  return pixels_;
}

const std::vector<uint8_t>& Texture2D::pixels() const {
  if (pixels_.empty() && painter_) {
    pixels_ = painter_();
    // A painter that gives another size would have the uploads read past the end.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 255);
  }
  return pixels_;
}

void Texture2D::ReleasePixels() const {
  if (painter_) std::vector<uint8_t>().swap(pixels_);
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}
