#include <string>

#include "Scripts/HealthScript.h"
#include "tests/game/GameFixture.h"

namespace {

struct Health : GameFixture {
  HealthScript* health = nullptr;
  GameObject* bar = nullptr;
  Health() {
    world.Build([&] {
      bar = Object("HealthBar");
      health = bar->AddComponent<HealthScript>();
      health->healthText = bar->AddComponent<Text>();
    });
  }
  std::string label() const { return health->healthText->text; }
};

TEST_F(Health, FallsOnTheFirstFrameAndThenOnePointPerTenSeconds) {
  Frames(1);
  EXPECT_EQ(health->health, 99);
  EXPECT_EQ(label(), "99%");
  Seconds(9.4);  // the window of 10 s opens at 9.5 s (9.5 rounds to 10)
  EXPECT_EQ(health->health, 99);
  Seconds(0.2);
  EXPECT_EQ(health->health, 98);
  // Windows at 0, 10, ... 60 (the wrap of the minute is one window, not two).
  Seconds(65 - 9.6);
  EXPECT_EQ(health->health, 93);
  EXPECT_EQ(label(), "93%");
}

TEST_F(Health, FishAddOneAndHealthStaysWithinZeroAndHundred) {
  struct Case {
    int before, change, after;
    const char* label;
  };
  for (Case c : {Case{99, 1, 100, "100%"}, Case{100, 1, 100, "100%"}, Case{50, 1, 51, "51%"},
                 Case{0, -1, 0, "0%"}}) {
    health->health = c.before;
    health->UpdateHealth(c.change);
    EXPECT_EQ(health->health, c.after) << c.before << " + " << c.change;
    EXPECT_EQ(label(), c.label);
  }
}

TEST_F(Health, AtZeroTheDrainLeavesZero) {
  health->health = 0;
  Frames(1);
  EXPECT_EQ(health->health, 0);
  EXPECT_EQ(label(), "0%");
  Seconds(10);
  EXPECT_EQ(health->health, 0);
}

TEST_F(Health, RunsOnGameTimeAndOnlyWhileTheDisplayIsShown) {
  Frames(1);  // 99, cooling down
  bar->SetActive(false);
  Seconds(20);
  EXPECT_EQ(health->health, 99);
  // Shown again, the cut-short cool-down does not hold the drain back for ever.
  bar->SetActive(true);
  Seconds(9);  // timer about 9.5 s
  Seconds(0.5);
  EXPECT_EQ(health->health, 98);
  world.time.timeScale = 0.00005f;
  Seconds(60);
  EXPECT_EQ(health->health, 98);
}

}  // namespace
