/*
 * Opens the level selection with different stored preferences and checks its locks, stars, rate
 * prompt, counters and the scene each button leads to. Preferences and static state must be
 * written before Build, since the screen reads them as it opens. Scene changes are checked a frame
 * after the click that asks for them.
 */
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "Scripts/LevelSelectionScript.h"
#include "tests/game/MenuFixture.h"

namespace {

// The level selection as its scene lays it out: ten level buttons, each with "Star" and "Lock"
// (both on, as the scene starts them), the rate dialog and the click source.
struct LevelSelection : MenuFixture {
  LevelSelectionScript* screen = nullptr;
  GameObject *levels = nullptr, *rate = nullptr;

  void Build() {
    world.Build([&] {
      GameObject* canvas = CanvasObject();
      levels = Object("Levels", canvas);
      screen = canvas->AddComponent<LevelSelectionScript>();
      for (int n = 1; n <= 10; ++n) {
        // Buttons are created in level order, because With finds them by child index.
        GameObject* b = Object("Level" + std::to_string(n), levels);
        Object("Star", b);
        Object("Lock", b);
      }
      rate = Object("RateDialog", canvas, false);
      screen->levels = &levels->transform();
      screen->rateDialog = rate;
      screen->buttonSound = Source(Object("ButtonSound"), Clip("Click"));
    });
    // Lets the screen's set-up run before a test looks at the result.
    Frames(1);
  }
  // The levels (1 … 10) whose child `name` is still on.
  std::vector<int> With(const std::string& name) {
    std::vector<int> out;
    // Child index i belongs to level i + 1, so the result can be compared with level numbers
    // directly.
    for (int i = 0; i < 10; ++i)
      if (levels->transform().GetChild(i)->Find(name)->gameObject().activeSelf())
        out.push_back(i + 1);
    return out;
  }
};

TEST_F(LevelSelection, LocksAndStarsFollowTheUnlockedLevels) {
  struct Case {
    int stored;  // 0: never written
    std::vector<int> locked, starred;
  };
  // With n stored, levels above n are locked and levels below n have a star: 4 locks 5 to 10 and
  // stars 1 to 3. The value 11 lies past the last level, so all ten are starred and none is
  // locked.
  const std::vector<Case> cases = {
      {0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
      {1, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
      {4, {5, 6, 7, 8, 9, 10}, {1, 2, 3}},
      {11, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ClearScene();
    // Case 0 leaves the key unwritten, so it tests the default, which has to match a stored 1.
    if (c.stored) prefs.SetInt(PrefKeys::UnlockedLevels, c.stored);
    Build();
    EXPECT_EQ(With("Lock"), c.locked);
    EXPECT_EQ(With("Star"), c.starred);
  }
}

TEST_F(LevelSelection, ALevelButtonStartsThatLevelThroughTheLoadingScreen) {
  Ads();
  Constansts::adCount = 3;
  Build();
  screen->LevelClicked(7);
  EXPECT_EQ(Constansts::levelNum, 7);
  EXPECT_EQ(Constansts::adCount, 4);
  EXPECT_EQ(Constansts::SceneToLoad, "Level");
  EXPECT_EQ(PlayCount("Click"), 1);
  Frames(1);
  EXPECT_EQ(world.sceneName(), "LoadingScene");
}

TEST_F(LevelSelection, BackGoesStraightToTheMainMenu) {
  Build();
  // A marker value: going through the loading screen would have replaced it with the scene to
  // open.
  Constansts::SceneToLoad = "SelectionScene";
  screen->BackClicked();
  Frames(1);
  EXPECT_EQ(world.sceneName(), "MainMenu");
  EXPECT_EQ(Constansts::SceneToLoad, "SelectionScene");
}

TEST_F(LevelSelection, RatePromptHalfASecondAfterOpeningFromGameplayUntilRated) {
  struct Case {
    bool fromGamePlay;
    int didRate;
    bool shown;
  };
  // The prompt needs both conditions, a return from gameplay and no rating yet; the second and
  // third rows each take one away.
  for (Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.fromGamePlay << " " << c.didRate);
    ClearScene();
    prefs.SetInt(PrefKeys::DidRate, c.didRate);
    Constansts::isFromGamePlay = c.fromGamePlay;
    Build();
    // Checks after 0.4 and 0.6 seconds bracket the half second.
    Seconds(0.4);
    EXPECT_FALSE(rate->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(rate->activeSelf(), c.shown);
    EXPECT_EQ(Constansts::isFromGamePlay, c.fromGamePlay);  // only the main menu clears it
  }
}

TEST_F(LevelSelection, CountsItsOpeningsAndKeepsTheMusicGoing) {
  prefs.SetInt(PrefKeys::RateCount, 2);
  Build();
  EXPECT_EQ(prefs.GetInt(PrefKeys::RateCount, 0), 3);
  ASSERT_EQ(musicMade, 1);
  EXPECT_TRUE(Music()->gameObject().persistent());
  ClearScene();
  // With music switched off, the second opening must still be counted but must not make another
  // music object.
  prefs.SetInt(PrefKeys::Mfx, 1);
  Build();
  EXPECT_EQ(musicMade, 1);
  EXPECT_EQ(prefs.GetInt(PrefKeys::RateCount, 0), 4);
}

}  // namespace
