// Captures written by worker threads: every queued file is written, failures are reported to the
// caller, and a writer that is behind refuses new pictures instead of growing without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "RenderTestWindow.h"
#include "platform/core/World.h"
#include "platform/render/CaptureWriter.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"
#include "tests/TempFolder.h"

namespace {

std::vector<uint8_t> Grey(int w, int h, uint8_t v) {
  return std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, v);
}

TEST(CaptureWriter, WritesEveryQueuedFileAndReportsTheOnesItCouldNot) {
  TempFolder folder{"capture"};
  const std::string dir = folder.string();
  CaptureWriter writer(2);
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(writer.Write(dir + "/Video" + std::to_string(i) + ".png", 8, 4, Grey(8, 4, 40)));
  ASSERT_TRUE(writer.Write("/nonexistent/dir/Video6.png", 8, 4, Grey(8, 4, 40)));
  writer.Finish();
  World world;
  world.log.echo = false;
  for (int i = 0; i < 6; ++i) {
    auto t = Texture2D::Load(dir + "/Video" + std::to_string(i) + ".png", world.log);
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->width(), 8);
    EXPECT_NEAR(t->GetPixel(3, 2).g, 40 / 255.0f, 1e-3f);
  }
  EXPECT_EQ(writer.TakeFailures(), std::vector<std::string>{"/nonexistent/dir/Video6.png"});
  EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(CaptureWriter, RefusesPicturesWhileTooManyWaitButAlwaysTakesOne) {
  TempFolder folder{"capture"};
  const std::string dir = folder.string();
  // A named pipe holds the first picture: its worker waits until someone reads the pipe.
  const std::string pipe = dir + "/held.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  {
    CaptureWriter writer(1, 100);
    EXPECT_TRUE(writer.Write(pipe, 16, 16, Grey(16, 16, 0)));  // 1 KB: over the limit, but alone
    EXPECT_FALSE(writer.Write(dir + "/next.png", 2, 2, Grey(2, 2, 0)));
    std::thread reader([&] {
      if (std::FILE* f = std::fopen(pipe.c_str(), "rb")) {
        char buffer[256];
        while (std::fread(buffer, 1, sizeof buffer, f) > 0) {
        }
        std::fclose(f);
      }
    });
    writer.Finish();
    reader.join();
    EXPECT_TRUE(writer.Write(dir + "/after.png", 2, 2, Grey(2, 2, 0)));
  }  // the destructor writes what is still queued
  EXPECT_FALSE(std::filesystem::exists(dir + "/next.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/after.png"));
}

TEST(CaptureWriter, TheRendererHandsBackgroundCapturesToItsWriter) {
  RenderWindow* window = TestWindow();
  ASSERT_NE(window, nullptr);
  window->SetHidden(false);
  TempFolder folder{"capture"};
  const std::string dir = folder.string();
  Log log;
  log.echo = false;
  {
    World world;
    world.log.echo = false;
    world.application.dataPath = dir;
    world.Install(std::make_unique<Renderer>(world, *window));
    ScreenCapture::CaptureScreenshot(world, "Video0.png", ScreenCapture::Write::InBackground);
    ScreenCapture::CaptureScreenshot(world, "/nonexistent/dir/Video1.png",
                                     ScreenCapture::Write::InBackground);
    world.Frame(1.0 / 60.0);
    // The failure is reported in a later frame, once a worker has tried.
    const std::string failure = "screen capture could not be written: /nonexistent/dir/Video1.png";
    for (int i = 0; i < 400 && !world.log.Contains(failure); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      world.Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(world.log.Contains(failure));
  }  // the renderer goes with its world and finishes writing first
  auto shot = Texture2D::Load(dir + "/Video0.png", log);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), window->width());
}

}  // namespace
