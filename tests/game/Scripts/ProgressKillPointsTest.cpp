// A level's reward and a whale's price against a game killed at any instant of storing them: at
// every write that reaches the settings file, the next run must find the whole of it (coins
// paid with the unlock they pay for) or none of it, never one half.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "Scripts/LevelCompleteScript.h"
#include "Scripts/SelectionScene.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "tests/KillPoints.h"
#include "tests/TempFolder.h"

namespace {

using Values = std::map<std::string, int>;  // -1: no value stored

struct ProgressKillPoints : ::testing::Test {
  KillPoints kills;  // before the store, which uses its VFS
  TempFolder folder{"progress"};
  const std::string file = folder / "prefs.db";
  std::unique_ptr<World> world;
  Prefs* prefs = nullptr;

  void SetUp() override {
    Constansts::Reset();
    world = std::make_unique<World>();
    world->log.echo = false;
    prefs = &world->Install(std::make_unique<Prefs>(*world, file));
  }
  void TearDown() override {
    world.reset();
    Constansts::Reset();
  }

  // What the next run reads of `keys` after a kill at each recorded write, the last being the
  // state once everything was written.
  std::vector<Values> StatesAfterKills(const std::vector<std::string>& keys) const {
    std::vector<Values> states;
    const std::string copy = folder / "after-kill.db";
    for (size_t k = 0; k <= kills.writes(); ++k) {
      kills.Replay(k, copy);
      World next;
      next.log.echo = false;
      Prefs reopened(next, copy);
      Values v;
      for (const std::string& key : keys) v[key] = reopened.GetInt(key, -1);
      states.push_back(v);
    }
    return states;
  }
  static std::string Text(const Values& v) {
    std::string s;
    for (const auto& [key, value] : v) s += key + " " + std::to_string(value) + "; ";
    return s;
  }
};

TEST_F(ProgressKillPoints, AWonLevelNeverKeepsItsCoinsWithoutItsUnlockNorTheOtherWayRound) {
  prefs->SetInt(PrefKeys::Coins, 500);
  prefs->SetInt(PrefKeys::UnlockedLevels, 3);
  Constansts::levelNum = 3;
  kills.Start(file);
  world->Build([&] { world->CreateObject("LevelComplete")->AddComponent<LevelCompleteScript>(); });
  world->Frame(1.0 / 60.0);
  ASSERT_EQ(prefs->GetInt(PrefKeys::Coins), 800);
  ASSERT_GT(kills.writes(), 0u);

  const Values before{
      {PrefKeys::Coins, 500}, {PrefKeys::UnlockedLevels, 3}, {PrefKeys::FirstTimeGamePlayAd, -1}},
      after{{PrefKeys::Coins, 800},
            {PrefKeys::UnlockedLevels, 4},
            {PrefKeys::FirstTimeGamePlayAd, 1}};
  const auto states =
      StatesAfterKills({PrefKeys::Coins, PrefKeys::UnlockedLevels, PrefKeys::FirstTimeGamePlayAd});
  for (size_t k = 0; k < states.size(); ++k)
    EXPECT_TRUE(states[k] == before || states[k] == after)
        << "killed after write " << k << " of " << kills.writes() << ": " << Text(states[k]);
  EXPECT_EQ(states.back(), after);
}

TEST_F(ProgressKillPoints, ABoughtWhaleIsNeverPaidForWithoutBeingUnlockedNorTheOtherWayRound) {
  prefs->SetInt(PrefKeys::Coins, 1940);
  SelectionScene* selection = nullptr;
  world->Build(
      [&] { selection = world->CreateObject("Selection")->AddComponent<SelectionScene>(); });
  world->Frame(1.0 / 60.0);
  kills.Start(file);
  selection->UnlockSharkClicked(1);
  selection->UnlockShark();
  ASSERT_EQ(prefs->GetInt(PrefKeys::WhaleUnlocked(2)), 1);
  ASSERT_GT(kills.writes(), 0u);

  const Values before{{PrefKeys::Coins, 1940}, {PrefKeys::WhaleUnlocked(2), -1}},
      after{{PrefKeys::Coins, 0}, {PrefKeys::WhaleUnlocked(2), 1}};
  const auto states = StatesAfterKills({PrefKeys::Coins, PrefKeys::WhaleUnlocked(2)});
  for (size_t k = 0; k < states.size(); ++k)
    EXPECT_TRUE(states[k] == before || states[k] == after)
        << "killed after write " << k << " of " << kills.writes() << ": " << Text(states[k]);
  EXPECT_EQ(states.back(), after);
}

}  // namespace
