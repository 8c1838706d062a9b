// Screen captures as game code asks for them: CaptureScreenshot(world, "Level3-1.png") writes
// the next drawn frame to a PNG file. A bare file name (no '/') goes into the app's data folder;
// a path is used as it is. Headless there is nothing to capture: one log line says which file
// was skipped, and nothing else happens.
#pragma once

#include <string>

class World;

class ScreenCapture {
 public:
  static void CaptureScreenshot(World& world, const std::string& fileName);
};
