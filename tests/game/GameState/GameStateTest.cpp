/*
 * Checks the game state and the level table that the play scenes read. Constansts holds its values
 * statically, so they outlive a test: the state tests begin with Reset, and tests that change a
 * value finish with it. GameStateFields offers the same values by name as text, with check, set
 * and get on each field. LevelsData is used in two ways: as a plain table queried directly, and as
 * a component that switches on the child belonging to Constansts::levelNum.
 */
#include <gtest/gtest.h>

#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "automation/GameStateFields.h"
#include "platform/core/World.h"

namespace {

TEST(ConstanstsTest, InitialValues) {
  Constansts::Reset();
  EXPECT_EQ(Constansts::levelNum, 9);  // a level entered without the menus plays level 9
  EXPECT_EQ(Constansts::selectedWhale, 0);
  EXPECT_EQ(Constansts::levelObj, "");
  EXPECT_FALSE(Constansts::SceneToLoad.has_value());
  EXPECT_EQ(Constansts::gamePlayAdCount, 1);
}

// The fields automation scripts reach by name, and the values each one refuses.
TEST(GameStateFieldsTest, ReadAndWriteByNameWithinTheValuesEachFieldMayHold) {
  Constansts::Reset();
  std::vector<StateField> fields = GameStateFields();
  // The returned reference points into `fields`, so that vector must stay alive and unchanged.
  // EXPECT_TRUE does not stop the test, so an unknown name falls back to the first field instead
  // of dereferencing null.
  auto field = [&](const std::string& name) -> const StateField& {
    const StateField* f = FindStateField(fields, name);
    EXPECT_TRUE(f) << "no field " << name;
    return f ? *f : fields.front();
  };
  EXPECT_EQ(field("SceneToLoad").get(), "null");
  struct Case {
    const char* field;
    const char* value;
    bool accepted;
    const char* readBack;  // after the write (unchanged when refused)
  };
  // The rows run in order on shared state, so order matters: a refused row reads back what the
  // last accepted row for that field left. After "11" is accepted, "0" and "12" must both still
  // read "11".
  const Case cases[] = {
      {"levelNum", "3", true, "3"},
      {"levelNum", "11", true, "11"},
      {"levelNum", "0", false, "11"},
      {"levelNum", "12", false, "11"},
      {"levelNum", "-2147483648", false, "11"},
      {"levelNum", "three", false, "11"},
      {"levelNum", "99999999999", false, "11"},
      {"selectedWhale", "2", true, "2"},
      {"selectedWhale", "3", false, "2"},
      {"selectedWhale", "-1", false, "2"},
      {"isLevelFail", "true", true, "true"},
      {"isLevelFail", "1", false, "true"},
      {"SceneToLoad", "Level", true, "Level"},
      {"SceneToLoad", "null", true, "null"},
      {"adCount", "-5", true, "-5"},
      {"levelObj", "EAT 20 FISH", true, "EAT 20 FISH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    const StateField& f = field(c.field);
    // check returns an empty string for an acceptable value and otherwise the reason; set must
    // agree with it.
    EXPECT_EQ(f.check(c.value).empty(), c.accepted);
    EXPECT_EQ(f.set(c.value), c.accepted);
    EXPECT_EQ(f.get(), c.readBack);
  }
  EXPECT_EQ(field("levelNum").check("12"), "a whole number from 1 to 11");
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
    EXPECT_EQ(data.GetLevelBestTime(r.level - 1), r.time) << r.level;
    EXPECT_EQ(data.GetLevelCoins(r.level - 1), r.coins) << r.level;
    EXPECT_EQ(data.GetLevelObjective(r.level), r.objective) << r.level;
  }
  // totalLevels stays 0 in a table made outside a world, so it can't serve as the row count here.
  EXPECT_EQ(data.totalLevels, 0);
}

TEST(LevelsDataTest, ActivatesTheContentOfTheLevelBeingPlayed) {
  for (int level : {1, 9, 11}) {
    World world;
    world.log.echo = false;
    // Set before the world is built: no frame runs before the checks, so LevelsData must have
    // picked its child by the time Build returns.
    Constansts::levelNum = level;
    GameObject* root = nullptr;
    world.Build([&] {
      root = world.CreateObject("Levels");
      for (int i = 1; i <= 11; ++i) {
        // The children start switched off, so an active one can only have been switched on by
        // LevelsData.
        GameObject* child = world.CreateObject("Level" + std::to_string(i), &root->transform());
        child->SetActive(false);
      }
      root->AddComponent<LevelsData>();
    });
    // Children count from 0 and levels from 1: level 9 must light child 8 alone.
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(root->transform().GetChild(i)->gameObject().activeSelf(), i == level - 1)
          << "level " << level << " child " << i;
  }
  // Without this the last pass would leave levelNum at 11 for later tests.
  Constansts::Reset();
}

}  // namespace
