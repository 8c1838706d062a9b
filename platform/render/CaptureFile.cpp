#include "platform/render/internal/CaptureFile.h"

#include <sys/stat.h>

#include "platform/core/Application.h"
#include "platform/core/AtomicFile.h"

// Kept private to this file so that no other copy of stb_image_write can clash with it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

std::string CaptureFile::PathFor(const Application& app, const std::string& fileName) {
  if (!fileName.empty() && fileName[0] == '/') return fileName;
  return app.dataPath + "/" + fileName;
}

bool CaptureFile::WritePng(const std::string& path, int width, int height,
                           const std::vector<uint8_t>& rgbaBottomUp, std::string& error) {
  if (width <= 0 || height <= 0 || rgbaBottomUp.size() < static_cast<size_t>(width) * height * 4) {
    error = "the picture has no pixels";
    return false;
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = &rgbaBottomUp[static_cast<size_t>(height - 1 - y) * width * 4];
    uint8_t* dst = &rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      dst[x * 3] = src[x * 4];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  // Encoded in memory: stb's own file writer ignores failed writes, and a full disk would leave a
  // picture cut off under its final name.
  std::string png;
  auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) {
    error = "the picture cannot be encoded";
    return false;
  }
  return AtomicFile::Write(path, png, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH, error);
}
