// Captures written by worker threads: every queued file is written whole or not at all, failures
// are reported to the caller, and a writer that is behind refuses new pictures instead of
// growing without bound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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
#include "tests/InChild.h"
#include "tests/TempFolder.h"

namespace {

std::vector<uint8_t> Grey(int w, int h, uint8_t v) {
  return std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, v);
}

TEST(CaptureWriter, WritesEveryQueuedFileAndReportsTheOnesItCouldNot) {
  TempFolder folder{"capture"};
  const std::string dir = folder.string(), impossible = folder.Impossible("dir/Video6.png");
  CaptureWriter writer(2);
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(writer.Write(dir + "/Video" + std::to_string(i) + ".png", 8, 4, Grey(8, 4, 40)));
  ASSERT_TRUE(writer.Write(impossible, 8, 4, Grey(8, 4, 40)));
  writer.Finish();
  World world;
  world.log.echo = false;
  for (int i = 0; i < 6; ++i) {
    auto t = Texture2D::Load(dir + "/Video" + std::to_string(i) + ".png", world.log);
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->width(), 8);
    EXPECT_NEAR(t->GetPixel(3, 2).g, 40 / 255.0f, 1e-3f);
  }
  EXPECT_EQ(writer.TakeFailures(), std::vector<std::string>{impossible + " (Not a directory)"});
  EXPECT_TRUE(writer.TakeFailures().empty());
  // Of failures in a row only the first is told, until a capture is written again. The series
  // starts with a capture that is written: which of the pictures above the two workers finished
  // last is not known.
  for (const std::string& path :
       {dir + "/Video7.png", impossible, impossible, dir + "/Video8.png", impossible}) {
    ASSERT_TRUE(writer.Write(path, 8, 4, Grey(8, 4, 40)));
    writer.Finish();
  }
  EXPECT_EQ(writer.TakeFailures().size(), 2u);
}

// A picture of noise, which takes the encoder a while and the disk its full size.
std::vector<uint8_t> Noise(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  uint32_t x = 12345;
  for (uint8_t& b : rgba) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  return rgba;
}

TEST(CaptureWriter, RefusesPicturesWhileTooManyWaitButAlwaysTakesOne) {
  TempFolder folder{"capture"};
  const std::string dir = folder.string();
  {
    CaptureWriter writer(1, 100);
    // 4 MB: over the limit, but alone; it is still being compressed when the next one comes.
    EXPECT_TRUE(writer.Write(dir + "/big.png", 1024, 1024, Noise(1024, 1024)));
    EXPECT_FALSE(writer.Write(dir + "/next.png", 2, 2, Grey(2, 2, 0)));
    writer.Finish();
    EXPECT_TRUE(writer.Write(dir + "/after.png", 2, 2, Grey(2, 2, 0)));
  }  // the destructor writes what is still queued
  EXPECT_TRUE(std::filesystem::exists(dir + "/big.png"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/next.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/after.png"));
}

// A disk that fills up while a capture is written: in a child process whose files may not grow
// past 4 KB (as `ulimit -f` sets it), with SIGXFSZ ignored so that the write fails instead.
TEST(CaptureWriter, ACaptureThatDoesNotFitLeavesNoFileAndSaysWhy) {
  TempFolder folder{"capture"};
  const std::string dir = folder.string();
  std::vector<uint8_t> picture = Noise(64, 64);  // some 12 KB as a PNG
  const std::string told = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string failures;
    CaptureWriter writer(1);
    writer.Write(dir + "/Video0.png", 64, 64, picture);
    writer.Write(dir + "/Video1.png", 64, 64, picture);
    writer.Finish();
    for (const std::string& f : writer.TakeFailures()) failures += f + "\n";
    return failures;
  });
  // Nothing cut off is left behind, under its own name or a temporary one, and one line says so.
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << std::filesystem::directory_iterator(dir)->path();
  EXPECT_EQ(told, dir + "/Video0.png (File too large)\n");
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
    const std::string impossible = folder.Impossible("dir/Video1.png");
    ScreenCapture::CaptureScreenshot(world, impossible, ScreenCapture::Write::InBackground);
    world.Frame(1.0 / 60.0);
    // The failure is reported in a later frame, once a worker has tried.
    const std::string failure =
        "screen capture could not be written: " + impossible + " (Not a directory)";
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
