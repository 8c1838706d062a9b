/*
 * Resolves capture file names against the data folder and writes bottom-up RGBA pixels as an RGB
 * PNG, reporting failure through the return value.
 */
#include "platform/render/internal/CaptureFile.h"

#include "platform/core/Application.h"

// Kept private to this file so that no other copy of stb_image_write can clash with it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

std::string CaptureFile::PathFor(const Application& app, const std::string& fileName) {
  if (!fileName.empty() && fileName[0] == '/') return fileName;
  return app.dataPath + "/" + fileName;
}

bool CaptureFile::WritePng(const std::string& path, int width, int height,
                           const std::vector<uint8_t>& rgbaBottomUp) {
  // Widening to size_t before multiplying keeps large sizes from overflowing int. A buffer that is
  // too short is refused, since the loop below would read past its end.
  if (width <= 0 || height <= 0 || rgbaBottomUp.size() < static_cast<size_t>(width) * height * 4)
    return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    // PNG rows run from the top down, so with height 3 output row 0 reads source row 2. Alpha is
    // dropped.
    const uint8_t* src = &rgbaBottomUp[static_cast<size_t>(height - 1 - y) * width * 4];
    uint8_t* dst = &rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      dst[x * 3] = src[x * 4];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}
