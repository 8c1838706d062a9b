// Where a screen capture is written and how: shared by the renderer, which reads the frame back,
// and ScreenCapture, which names the skipped file when nothing is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Application;

class CaptureFile {
 public:
  // A relative name ("Level3Comp.png", "shots/a.png") lands in the app's data folder; an
  // absolute path is used as it is.
  static std::string PathFor(const Application& app, const std::string& fileName);
  // Writes RGBA pixels (row 0 at the bottom, as GL reads them) as an opaque RGB PNG, whole or
  // not at all (AtomicFile.h); false with `error` filled when the file cannot be written.
  static bool WritePng(const std::string& path, int width, int height,
                       const std::vector<uint8_t>& rgbaBottomUp, std::string& error);
};
