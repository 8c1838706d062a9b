// Screen captures as game code asks for them: CaptureScreenshot(world, "Level3-1.png") writes
// the next drawn frame to a PNG file. A relative name ("Level3-1.png", "shots/a.png") is inside
// the app's data folder; an absolute path is used as it is. Headless there is nothing to capture:
// one log line says which file was skipped, and nothing else happens. Captures taken many times
// a second (a clip) ask for the file to be written in the background, so that the frame rate
// holds.
#pragma once

#include <string>

struct Application;
class World;

class ScreenCapture {
 public:
  enum class Write { WhenDrawn, InBackground };
  // With InBackground the file appears shortly after the frame is drawn (Renderer.h).
  static void CaptureScreenshot(World& world, const std::string& fileName,
                                Write write = Write::WhenDrawn);
  // The file a capture (or any file the game names the same way) is written to.
  static std::string ResolvePath(const Application& app, const std::string& fileName);
};
