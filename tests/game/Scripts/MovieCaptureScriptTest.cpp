// The capture aid headless: single shots on "p" and the series are named, numbered and logged
// (nothing is drawn, so nothing is captured), the series follows game time and single shots do
// not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/MovieCaptureScript.h"
#include "tests/game/GameFixture.h"

namespace {

struct CaptureAid : GameFixture {
  MovieCaptureScript* capture = nullptr;
  void Build(bool takeShots, int levelNum) {
    world.application.dataPath = "/data";
    world.Build([&] {
      capture = Object("MovieCapture")->AddComponent<MovieCaptureScript>();
      capture->takeShots = takeShots;
      capture->levelNum = levelNum;
    });
  }
  // The files the capture was asked for so far, in order.
  std::vector<std::string> Skipped() const {
    const std::string prefix = "screen capture skipped (headless): /data/";
    std::vector<std::string> out;
    for (const Log::Line& l : world.log.lines())
      if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text.substr(prefix.size()));
    return out;
  }
  std::vector<std::string> Series() const {
    std::vector<std::string> out;
    for (const std::string& f : Skipped())
      if (f.rfind("Video", 0) == 0) out.push_back(f);
    return out;
  }
};

TEST_F(CaptureAid, EachPressOfPNamesTheNextSingleShot) {
  Build(false, 4);
  Seconds(2);
  EXPECT_TRUE(world.log.lines().empty());  // nothing happens unasked
  for (int i = 0; i < 3; ++i) PressKey("p");
  const std::vector<std::string> expected{"Level4-1.png", "Level4-2.png", "Level4-3.png"};
  EXPECT_EQ(Skipped(), expected);
}

TEST_F(CaptureAid, TheSeriesTakesAShotEveryThirdFrameAndPausesWithGameTime) {
  Build(true, 1);
  Seconds(1);
  std::vector<std::string> series = Series();
  // A wait of 0.04166 s ends on every third frame of 1/60 s: 20 shots a second.
  ASSERT_GE(series.size(), 19u);
  ASSERT_LE(series.size(), 20u);
  for (size_t i = 0; i < series.size(); ++i)
    EXPECT_EQ(series[i], "Video" + std::to_string(i) + ".png");

  // Switching it off does not stop it; a stopped clock does, and "p" still works meanwhile.
  capture->takeShots = false;
  world.time.timeScale = 0;
  const size_t paused = Series().size();
  Seconds(1);
  PressKey("p");
  EXPECT_EQ(Series().size(), paused);
  EXPECT_EQ(Skipped().back(), "Level1-1.png");

  world.time.timeScale = 1;
  Seconds(1);
  series = Series();
  ASSERT_GE(series.size(), paused + 19);
  EXPECT_EQ(series[paused], "Video" + std::to_string(paused) + ".png");  // it carries on
}

}  // namespace
