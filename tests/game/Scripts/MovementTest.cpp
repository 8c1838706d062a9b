#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameState/PrefKeys.h"
#include "Scripts/Movement.h"
#include "platform/prefs/Prefs.h"
#include "tests/game/WhaleFixture.h"

namespace {

struct DeveloperMover : WhaleFixture {
  GameObject* mover = nullptr;
  void Build() {
    world.Build([&] {
      mover = world.CreateObject("Mover");
      mover->transform().SetEulerAngles({0, 90, 0});  // its forward is world +x
      mover->AddComponent<Movement>()->speed = 0.5f;
    });
  }
  void Tap(const std::string& key) {
    Hold(key);
    Frame();
    Unhold(key);
    Frame();
  }
  std::vector<std::string> LinesWith(const std::string& fragment) {
    std::vector<std::string> out;
    for (const Log::Line& l : world.log.lines())
      if (l.text.find(fragment) != std::string::npos) out.push_back(l.text);
    return out;
  }
};

TEST_F(DeveloperMover, PTakesNumberedScreenshotsAndCountsOnInTheStore) {
  Build();
  Tap("p");
  Tap("p");
  EXPECT_EQ(world.Get<Prefs>().GetInt(PrefKeys::ImgNum), 3);
  // Each shot: its file name, and the headless capture skipped for that file.
  EXPECT_EQ(LinesWith("Screenshot1.png").size(), 2u);
  EXPECT_EQ(LinesWith("Screenshot2.png").size(), 2u);
  EXPECT_TRUE(world.log.Contains("skipped"));
  EXPECT_TRUE(LinesWith("Screenshot3.png").empty());

  // Numbering goes on from the stored value.
  world.Get<Prefs>().SetInt(PrefKeys::ImgNum, 41);
  Tap("p");
  EXPECT_EQ(LinesWith("Screenshot41.png").size(), 2u);
  EXPECT_EQ(world.Get<Prefs>().GetInt(PrefKeys::ImgNum), 42);
}

TEST_F(DeveloperMover, TheEngineAxesSlideItInItsOwnAxesPerFrame) {
  Build();
  Hold("w");
  Frame(30);  // the axis is at full deflection after about 0.3 s
  Vector3 before = mover->transform().position();
  Frame();
  Vector3 step = mover->transform().position() - before;
  EXPECT_NEAR(step.x, 0.5f, 1e-4f);
  EXPECT_NEAR(step.z, 0, 1e-4f);
  Unhold("w");
  Hold("a");
  Frame(30);
  before = mover->transform().position();
  Frame();
  step = mover->transform().position() - before;
  EXPECT_NEAR(step.x, 0, 1e-4f);
  EXPECT_NEAR(step.z, 0.5f, 1e-4f);  // its left is world +z
}

}  // namespace
