#include <gtest/gtest.h>

#include <string>

#include "automation/SeekBot.h"
#include "tests/game/WhaleFixture.h"

namespace {

struct SeekBotTest : WhaleFixture {
  WhaleRig whale;
  SeekBot bot;
  std::string error;

  SeekBotTest() {
    world.Build([&] {
      whale = MakeWhale();
      MakeControls(whale.controller);
      world.CreateObject("Fish")->transform().localPosition = {0, 0, 30};
    });
    Frame();
  }
  SeekStatus Step(bool start, double timeout = 5) {
    return bot.Step(world, "Fish", timeout, start, error);
  }
};

// A seek out of time before it ever steered still says how far off the target is.
TEST_F(SeekBotTest, ATimeOutOnTheFirstStepReportsTheDistanceAsItIs) {
  ASSERT_EQ(Step(true, 0), SeekStatus::Steering) << error;
  Frame();
  ASSERT_EQ(Step(false, 0), SeekStatus::Failed);
  EXPECT_NE(error.find("not reached within 0 s (30.0 units away"), std::string::npos) << error;
}

// Once the level is won or lost the seek ends without failing and lets go of the controls.
TEST_F(SeekBotTest, EndsWithoutFailingOnceTheLevelIsOver) {
  ASSERT_EQ(Step(true), SeekStatus::Steering) << error;
  Frame();
  ASSERT_EQ(Step(false), SeekStatus::Steering) << error;
  Frame();
  EXPECT_TRUE(whale.controller->isMovePressed);
  Constansts::isLevelFail = true;
  EXPECT_EQ(Step(false), SeekStatus::Over);
  Frame();
  EXPECT_FALSE(whale.controller->isMovePressed);
  EXPECT_FALSE(input.joystickHeld());
  Constansts::isLevelFail = false;
  Constansts::isLevelComplete = true;
  EXPECT_EQ(Step(true), SeekStatus::Over);
  EXPECT_TRUE(error.empty()) << error;
}

}  // namespace
