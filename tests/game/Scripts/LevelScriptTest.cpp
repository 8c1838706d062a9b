/*
 * Plays levels by eating fish and coins through the fixture and checks the counts, labels, sounds,
 * credited coins and the complete dialog. The callback given to Build sets the level's kind and
 * targets, then Eat drives the counters one object at a time. Career levels, 1 to 10 here, open
 * the dialog when their targets are met; level 11 is free mode, which pays for coins as they are
 * eaten and stays open-ended.
 */
#include <climits>
#include <string>

#include "GameState/PrefKeys.h"
#include "Scripts/HealthScript.h"
#include "tests/game/GameFixture.h"

namespace {

TEST_F(LevelPlayScene, SetUpShowsTheBarsAndMapOfTheLevelsObjective) {
  struct Case {
    const char* what;
    int levelNum;
    bool fish, coins;
    bool fishBarOn, coinsBarOn, envFishOn, detectorOn, mapOn;
    float fishBarY, coinsBarY;
  };
  // One place is 62 units. With fish and coins the coin bar drops from 100 to 38; free mode then
  // raises both, the fish bar from 160 to 222 and the coin bar from 38 to 100.
  for (Case c : {
           Case{"fish", 1, true, false, true, false, false, false, false, 160, 100},
           Case{"coins", 2, false, true, false, true, true, true, true, 160, 100},
           Case{"chest", 3, false, false, false, false, true, true, true, 160, 100},
           Case{"fish and coins", 10, true, true, true, true, false, false, true, 160, 38},
           // Free mode: no map, and both bars move up one place (the coin bar back to where
           // the fish-and-coins shift took it from).
           Case{"free mode", 11, true, true, true, true, false, false, false, 222, 100},
       }) {
    SCOPED_TRACE(c.what);
    Build(c.levelNum, [&](LevelScript& l) {
      l.isFishEatLevel = c.fish;
      l.isCoinsCollectLevel = c.coins;
    });
    EXPECT_EQ(level->fishText->text, "0");
    EXPECT_EQ(level->coinsText->text, "0");
    EXPECT_EQ(fishBar->activeSelf(), c.fishBarOn);
    EXPECT_EQ(coinsBar->activeSelf(), c.coinsBarOn);
    EXPECT_EQ(envFish->activeSelf(), c.envFishOn);
    EXPECT_EQ(detector->activeSelf(), c.detectorOn);
    EXPECT_EQ(mapCamera->activeSelf(), c.mapOn);
    EXPECT_EQ(fishBar->transform().localPosition, Vector3(30, c.fishBarY, 0));
    // A shifted bar is put at depth 0; an unshifted one keeps its own.
    const float coinsZ = c.levelNum >= 10 ? 0 : 5;
    EXPECT_EQ(coinsBar->transform().localPosition, Vector3(30, c.coinsBarY, coinsZ));
    ClearScene();
  }
}

TEST_F(LevelPlayScene, FishLevelCompletesOnTheFishThatReachesTheTarget) {
  Build(1, [](LevelScript& l) {
    l.isFishEatLevel = true;
    l.numOfFish = 20;
  });
  // Set-up can enable the label too, so the test compares against the count at this point instead
  // of against zero.
  const int enablesBefore = fishLabelEnables->enables;
  for (int i = 1; i <= 19; ++i) Eat("Fish" + std::to_string(i), "Fish");
  EXPECT_EQ(level->fishCount, 19);
  EXPECT_EQ(level->fishText->text, "19");
  EXPECT_EQ(fishLabelEnables->enables - enablesBefore, 19);  // the label pops on each count
  EXPECT_FALSE(completeDialog->activeSelf());

  Eat("Fish20", "Fish");
  EXPECT_EQ(level->fishCount, 20);
  EXPECT_TRUE(completeDialog->activeSelf());
  // Every fish was eaten: gone, with blood where it was and the eating sound.
  EXPECT_EQ(CountObjects("Fish20"), 0);
  EXPECT_EQ(CountObjects("Blood"), 20);
  EXPECT_EQ(PlayCount("FishEat"), 20);
}

TEST_F(LevelPlayScene, FishAndCoinsLevelNeedsBothTargets) {
  Build(10, [](LevelScript& l) {
    l.isFishEatLevel = l.isCoinsCollectLevel = true;
    l.numOfFish = 2;
    l.numOfCoins = 2;
  });
  Eat("Fish1", "Fish");
  Eat("Fish2", "Fish");
  // Takes the fish count to 3 against a target of 2, so the combined test must accept a count at
  // or above the target, not just an equal one.
  Eat("Fish3", "Fish");  // past the fish target, still no coins
  EXPECT_FALSE(completeDialog->activeSelf());
  Eat("Coin1", "Coin");
  EXPECT_FALSE(completeDialog->activeSelf());
  Eat("Coin2", "Coin");
  EXPECT_TRUE(completeDialog->activeSelf());
  EXPECT_EQ(level->fishCount, 3);
  EXPECT_EQ(level->coinsCount, 2);
  EXPECT_EQ(level->coinsText->text, "2");
  EXPECT_EQ(coinsLabelEnables->enables, 3);  // shown once with its bar, then once per coin
}

TEST_F(LevelPlayScene, CoinsCompleteACoinLevelAndSoundOnlyWithEffectsOn) {
  Build(2, [](LevelScript& l) {
    l.isCoinsCollectLevel = true;
    l.numOfCoins = 3;
  });
  // No effects preference has been written yet, which counts as on, so this coin is the one that
  // sounds.
  Eat("Coin1", "Coin");
  prefs.SetInt(PrefKeys::Sfx, 1);
  Eat("Coin2", "Coin");
  EXPECT_EQ(PlayCount("Coin"), 1);
  EXPECT_EQ(level->coinsCount, 2);  // counted all the same
  EXPECT_FALSE(completeDialog->activeSelf());
  Eat("Coin3", "Coin");
  EXPECT_TRUE(completeDialog->activeSelf());
  EXPECT_EQ(CountObjects("Coin3"), 0);
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), 0);  // career levels pay on completion only
}

TEST_F(LevelPlayScene, AFishInACoinLevelIsEatenButNotCounted) {
  Build(2, [](LevelScript& l) {
    l.isCoinsCollectLevel = true;
    l.numOfCoins = 1;
    // A fish target of 0 is already met by a count of 0, so the level would complete here if a
    // coin level looked at its fish target.
    l.numOfFish = 0;
  });
  prefs.SetInt(PrefKeys::Sfx, 1);  // the eating sound plays whatever the switch
  Eat("Fish1", "Fish");
  EXPECT_EQ(CountObjects("Fish1"), 0);
  EXPECT_EQ(CountObjects("Blood"), 1);
  EXPECT_EQ(PlayCount("FishEat"), 1);
  EXPECT_EQ(level->fishCount, 0);
  EXPECT_EQ(level->fishText->text, "0");
  EXPECT_FALSE(completeDialog->activeSelf());
}

TEST_F(LevelPlayScene, FreeModeCreditsTheRunningCoinCountAndFeedsTheHealth) {
  HealthScript* health = nullptr;
  Build(11, [&](LevelScript& l) {
    l.isFishEatLevel = l.isCoinsCollectLevel = true;
    // Targets far out of reach keep completion out of this test.
    l.numOfFish = l.numOfCoins = 1000;
    health = Object("HealthBar")->AddComponent<HealthScript>();
    l.healthScript = health;
  });
  prefs.SetInt(PrefKeys::Coins, 10);
  // Set after Build, so the health component's own starting value does not matter. Each fish adds
  // 1, which takes it from 50 to 52.
  health->health = 50;
  for (int i = 1; i <= 3; ++i) Eat("Coin" + std::to_string(i), "Coin");
  // The nth coin pays n, the count after it was added: 10 + 1 + 2 + 3 = 16.
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), 10 + 1 + 2 + 3);
  Eat("Fish1", "Fish");
  Eat("Fish2", "Fish");
  EXPECT_EQ(health->health, 52);
  EXPECT_FALSE(completeDialog->activeSelf());
}

TEST_F(LevelPlayScene, FreeModeCreditStopsAtTheLargestBalanceInsteadOfWrapping) {
  Build(11, [](LevelScript& l) {
    l.isCoinsCollectLevel = true;
    l.numOfCoins = 1000;
  });
  // The first coin adds 1 and gives INT_MAX - 1. The second would add 2 and pass the limit, so the
  // balance stops at INT_MAX, and the third leaves it there. Signed overflow is undefined in C++,
  // so the limit has to be applied before the sum is formed.
  prefs.SetInt(PrefKeys::Coins, INT_MAX - 2);
  Eat("Coin1", "Coin");
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), INT_MAX - 1);
  Eat("Coin2", "Coin");
  Eat("Coin3", "Coin");
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), INT_MAX);
}

TEST_F(LevelPlayScene, FreeModeIsNeverCompletedByTheCombinedTest) {
  Build(11, [](LevelScript& l) {
    l.isFishEatLevel = l.isCoinsCollectLevel = true;
    // One fish and one coin meet both targets, which would complete a career level of this kind.
    l.numOfFish = l.numOfCoins = 1;
  });
  Eat("Fish1", "Fish");
  Eat("Coin1", "Coin");
  EXPECT_EQ(level->fishCount, 1);
  EXPECT_EQ(level->coinsCount, 1);
  EXPECT_FALSE(completeDialog->activeSelf());
}

}  // namespace
