/*
 * Hands a capture request to the world's Renderer, or logs the file it would have gone to when
 * there is none; both routes return before anything is drawn.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/internal/CaptureFile.h"

void ScreenCapture::CaptureScreenshot(World& world, const std::string& fileName, Write write) {
  if (Renderer* r = world.TryGet<Renderer>()) {
    if (write == Write::InBackground)
      r->CaptureNextFrameInBackground(fileName);
    else
      r->CaptureNextFrame(fileName);
    return;
  }
  // PathFor also backs ResolvePath, so the logged path matches what game code gets.
  world.log.Info("screen capture skipped (headless): " +
                 CaptureFile::PathFor(world.application, fileName));
}

std::string ScreenCapture::ResolvePath(const Application& app, const std::string& fileName) {
  return CaptureFile::PathFor(app, fileName);
}
