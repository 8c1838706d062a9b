/*
 * Checks a level's countdown, from the text of its label to the moment time runs out. Each
 * Countdown test builds a scene for a level number, sends StartTimer to the "Time" object, steps
 * the world and reads back the label and gameTime. The level number and the outcome pass through
 * Constansts, not through the component, so tests set or read them there.
 */
#include <string>

#include "Scripts/LevelManagerScript.h"
#include "Scripts/TimeScript.h"
#include "tests/game/GameFixture.h"

namespace {

TEST(TimeScriptFormat, RoundsToWholeSecondsOnceThenSplitsIntoMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* label;
  };
  // Rounding comes before the split: 119.6 becomes 120 and then "02:00", where splitting first
  // could give "01:60". Halves go up, negative time shows as zero, and minutes run past 99 with no
  // hours field.
  for (Case c :
       {Case{200, "03:20"}, Case{120, "02:00"}, Case{119.6f, "02:00"}, Case{119.4f, "01:59"},
        Case{59.4f, "00:59"}, Case{59.5f, "01:00"}, Case{0.5f, "00:01"}, Case{0.4f, "00:00"},
        Case{0, "00:00"}, Case{-0.7f, "00:00"}, Case{6000, "100:00"}})
    EXPECT_EQ(TimeScript::FormatTime(c.seconds), c.label) << c.seconds;
}

// The countdown on its "Time" object, wired to a level controller with the time-up objects.
struct Countdown : GameFixture {
  TimeScript* timer = nullptr;
  GameObject *gameUI = nullptr, *timeUp = nullptr, *failDialog = nullptr;

  // The level number picks the limit: these tests expect 120 s for level 1, 200 s for level 2 and
  // 80 s for level 9.
  void Build(int levelNum) {
    Constansts::levelNum = levelNum;
    world.Build([&] {
      gameUI = Object("GameUI");
      timeUp = Object("TimeUp", nullptr, false);
      failDialog = Object("LevelFailDialog", nullptr, false);
      auto* manager = Object("Level")->AddComponent<LevelManagerScript>();
      manager->gameUI = gameUI;
      manager->timeUpImage = timeUp;
      manager->levelFailDialog = failDialog;
      timer = Object("Time", gameUI)->AddComponent<TimeScript>();
      timer->timeText = timer->gameObject().AddComponent<Text>();
      timer->levelManager = manager;
    });
    Frames(1);
  }
  std::string label() const { return timer->timeText->text; }
  // The whale's first swim.
  void StartTimer() { world.Find("Time")->SendMessage("StartTimer"); }
};

TEST_F(Countdown, WaitsWithTheFullLimitUntilTheFirstSwim) {
  Build(2);
  EXPECT_EQ(label(), "03:20");
  Seconds(5);
  EXPECT_EQ(label(), "03:20");
  EXPECT_FLOAT_EQ(timer->gameTime, 200);
  StartTimer();
  Seconds(1);
  EXPECT_EQ(label(), "03:19");
  EXPECT_NEAR(timer->gameTime, 199, 0.02);
  StartTimer();  // later presses change nothing
  Seconds(0.6);
  EXPECT_EQ(label(), "03:18");  // 198.4 s left
}

TEST_F(Countdown, ReachingZeroFailsTheLevelOnceAndStartsTheTimeUpSequence) {
  Build(1);
  EXPECT_EQ(label(), "02:00");
  StartTimer();
  Frames(1);
  timer->gameTime = 0.04f;  // a little over two frames left
  Frames(2);
  EXPECT_FALSE(Constansts::isLevelFail);
  EXPECT_EQ(label(), "00:00");  // 0.007 s left rounds to 0
  Frames(1);
  EXPECT_TRUE(Constansts::isLevelFail);
  EXPECT_EQ(label(), "00:00");
  EXPECT_FALSE(gameUI->activeSelf());
  EXPECT_TRUE(timeUp->activeSelf());
  const float left = timer->gameTime;
  EXPECT_LE(left, 0);

  Seconds(1.3);
  EXPECT_TRUE(failDialog->activeSelf());
  EXPECT_FALSE(timeUp->activeSelf());
  // Stopped: no second failure, no second time-up sequence, the label keeps "00:00".
  failDialog->SetActive(false);
  // The timer's object is a child of gameUI, which the failure switched off. It has to be active
  // again, or the timer would get no updates and the checks below would pass without testing
  // anything.
  gameUI->SetActive(true);
  Seconds(2);
  EXPECT_FALSE(timeUp->activeSelf());
  EXPECT_FALSE(failDialog->activeSelf());
  EXPECT_EQ(timer->gameTime, left);
  EXPECT_EQ(label(), "00:00");
}

TEST_F(Countdown, ACompletedLevelFreezesTheLabel) {
  Build(9);
  EXPECT_EQ(label(), "01:20");
  StartTimer();
  Seconds(10.2);
  EXPECT_EQ(label(), "01:10");  // 69.8 s left
  Constansts::isLevelComplete = true;
  const float left = timer->gameTime;
  Seconds(5);
  EXPECT_EQ(timer->gameTime, left);
  EXPECT_EQ(label(), "01:10");
}

TEST_F(Countdown, RunsOnGameTimeSoThePausedGameStopsIt) {
  Build(1);
  StartTimer();
  // Thirty seconds at this scale take only 0.0015 s off the countdown, so the label still rounds
  // to the full limit.
  world.time.timeScale = 0.00005f;
  Seconds(30);
  EXPECT_EQ(label(), "02:00");
  EXPECT_GT(timer->gameTime, 119.9f);
}

}  // namespace
