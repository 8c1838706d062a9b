/*
 * Checks the static game state, its access by field name, and the level table. Constansts::Set
 * parses text into a field and reports whether it took it, while Get returns the field as text.
 * LevelsData is queried directly as a table, then attached to a parent of level objects, where it
 * activates the one matching Constansts::levelNum. Because that state is static, tests that change
 * it end with Reset.
 */
#include <gtest/gtest.h>

#include "Scripts/Constansts.h"
#include "Scripts/LevelsData.h"
#include "platform/core/World.h"

namespace {

TEST(ConstanstsTest, InitialValuesAndFieldAccessByName) {
  Constansts::Reset();
  EXPECT_EQ(Constansts::levelNum, 9);  // a level entered without the menus plays level 9
  EXPECT_EQ(Constansts::selectedWhale, 0);
  EXPECT_EQ(Constansts::levelObj, "");
  EXPECT_FALSE(Constansts::SceneToLoad.has_value());
  EXPECT_EQ(Constansts::gamePlayAdCount, 1);
  // A SceneToLoad that holds no value reads as the text "null".
  EXPECT_EQ(Constansts::Get("SceneToLoad"), "null");

  EXPECT_TRUE(Constansts::Set("levelNum", "3"));
  EXPECT_TRUE(Constansts::Set("isLevelFail", "true"));
  EXPECT_TRUE(Constansts::Set("SceneToLoad", "Level"));
  // Refused writes come after the accepted ones on purpose: the reads below must still give "3"
  // and "true", which shows that a refusal leaves the field as it was.
  EXPECT_FALSE(Constansts::Set("levelNum", "three"));
  EXPECT_FALSE(Constansts::Set("isLevelFail", "1"));
  EXPECT_FALSE(Constansts::Set("noSuchField", "1"));
  EXPECT_EQ(Constansts::Get("levelNum"), "3");
  EXPECT_EQ(Constansts::Get("isLevelFail"), "true");
  EXPECT_EQ(Constansts::Get("SceneToLoad"), "Level");
  // An unknown name gives a result that tests false, unlike an unset SceneToLoad, which gives
  // text.
  EXPECT_FALSE(Constansts::Get("noSuchField"));
  Constansts::Reset();
}

TEST(LevelsDataTest, TableRows) {
  struct Row {
    int level;
    float time;
    int coins;
    const char* objective;
  };
  const Row rows[] = {
      {1, 120, 300, "EAT 20 FISH BEFORE TIME RUNS OUT!"},
      {2, 200, 300, "COLLECT 20 COINS BEFORE TIME RUNS OUT!"},
      {3, 100, 300, "FIND THE GOLD CHEST"},
      {4, 160, 400, "EAT 40 FISH BEFORE TIME RUNS OUT!"},
      {5, 400, 400, "COLLECT 40 COINS BEFORE TIME RUNS OUT!"},
      {6, 200, 500, "THROW THE OIL BARREL OUT OF OCEAN"},
      {7, 270, 500, "EAT 60 FISH"},
      {8, 500, 600, "COLLECT ALL THE COINS"},
      {9, 80, 800, "RESCUE THE BABY WHALE"},
      {10, 600, 1000, "EAT 60 FISH AND COLLECT 60 COINS"},
      {11, 10000000, 10000000, ""},
  };
  LevelsData data;  // a fresh table, as the callers make one per query
  for (const Row& r : rows) {
    // Time and coins take the zero-based entry, the objective the level number.
    EXPECT_EQ(data.GetLevelTime(r.level - 1), r.time) << r.level;
    // The best time starts out equal to the level's time limit: for level 3, entry 2 gives 100 for
    // both.
    EXPECT_EQ(data.GetLevelBestTime(r.level - 1), r.time) << r.level;
    EXPECT_EQ(data.GetLevelCoins(r.level - 1), r.coins) << r.level;
    EXPECT_EQ(data.GetLevelObjective(r.level), r.objective) << r.level;
  }
  EXPECT_EQ(data.totalLevels, 0);
}

TEST(LevelsDataTest, ActivatesTheContentOfTheLevelBeingPlayed) {
  for (int level : {1, 9, 11}) {
    World world;
    world.log.echo = false;
    // LevelsData must find this in place while the world is being built, since no frame runs
    // before the children are checked.
    Constansts::levelNum = level;
    GameObject* root = nullptr;
    world.Build([&] {
      root = world.CreateObject("Levels");
      for (int i = 1; i <= 11; ++i) {
        GameObject* child = world.CreateObject("Level" + std::to_string(i), &root->transform());
        // All children start inactive, so the check below fails both when the right one stays off
        // and when another is switched on.
        child->SetActive(false);
      }
      root->AddComponent<LevelsData>();
    });
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(root->transform().GetChild(i)->gameObject().activeSelf(), i == level - 1)
          << "level " << level << " child " << i;
  }
  Constansts::Reset();
}

}  // namespace
