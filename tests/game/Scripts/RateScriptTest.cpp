/*
 * Drives a rate dialog with taps and simulated seconds, then checks the panel's position, the
 * logged sounds, the stored rating and what was asked of the application. Build lays out the
 * dialog and the screen behind it, both hidden; Open shows the dialog and waits out its slide. The
 * pointers that Open and the checks use are null until Build has run, so each test builds before
 * it touches the dialog.
 */
#include "GameState/PrefKeys.h"
#include "Scripts/RateScript.h"
#include "tests/game/GameFixture.h"

namespace {

// A rate dialog over a screen it brings back when it closes.
struct RateDialog : GameFixture {
  RateScript* rate = nullptr;
  GameObject *root = nullptr, *panel = nullptr, *behind = nullptr;

  void Build(bool withBackground = true) {
    world.Build([&] {
      Source(Object("ButtonSound"), Clip("Click"));
      // Starts hidden, so finding it active later proves that the closing dialog brought it back.
      behind = Object("LevelCompleteDialog", CanvasObject(), false);
      root = Object("RateDialog", CanvasObject(), false);
      rate = root->AddComponent<RateScript>();
      Source(root);
      panel = Panel("Dialog", root, {0, -620}, {600, 400});
      MakeButton("Rate", panel, {-200, -100}, {160, 70}, rate, "RateClicked");
      MakeButton("NotNow", panel, {0, -100}, {160, 70}, rate, "NotNowClicked");
      MakeButton("Quit", panel, {200, -100}, {160, 70}, rate, "QuitClicked");
      rate->dialog = panel;
      rate->backgroundDialog = withBackground ? behind : nullptr;
      rate->dialogIn = Clip("RateIn");
      rate->dialogOut = Clip("RateOut");
      rate->packageName = "com.example.whale";
    });
  }
  void Open() {
    root->SetActive(true);
    Seconds(0.8);
  }
};

TEST_F(RateDialog, SlidesInWithItsSoundEachTimeItIsShown) {
  Build();
  root->SetActive(true);
  Seconds(0.05);
  EXPECT_EQ(PlayCount("RateIn"), 0);
  Seconds(0.1);
  EXPECT_EQ(PlayCount("RateIn"), 1);  // the first showing too, before its first frame's set-up
  // 0.05 + 0.1 + 0.65 makes 0.8 s since the dialog was shown, the same wait that Open uses for a
  // finished slide.
  Seconds(0.65);
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  Open();
  EXPECT_EQ(PlayCount("RateIn"), 2);
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
}

TEST_F(RateDialog, NotNowSlidesDownStoresNothingAndBringsTheScreenBehindBack) {
  Build();
  Open();
  ASSERT_TRUE(Tap("NotNowClicked"));
  EXPECT_EQ(PlayCount("Click"), 1);
  EXPECT_EQ(PlayCount("RateOut"), 1);
  // Half a second in, the slide is still running: the dialog must stay active and the screen
  // behind hidden until the panel is down, here by 0.8 s.
  Seconds(0.5);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(behind->activeSelf());
  Seconds(0.3);
  EXPECT_EQ(panel->transform().localPosition.y, -620);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(behind->activeSelf());
  EXPECT_EQ(prefs.GetInt(PrefKeys::DidRate, 0), 0);
  EXPECT_TRUE(world.application.openedUrls.empty());
}

TEST_F(RateDialog, RateStoresItBringsTheScreenBackAndOpensTheStorePage) {
  Build();
  Open();
  ASSERT_TRUE(Tap("RateClicked"));
  EXPECT_EQ(prefs.GetInt(PrefKeys::DidRate, 0), 1);
  // No time passes after the tap, so unlike NotNow this way out closes without a slide.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(behind->activeSelf());
  EXPECT_EQ(world.application.openedUrls,
            std::vector<std::string>{"market://details?id=com.example.whale"});
  EXPECT_EQ(PlayCount("Click"), 1);
}

TEST_F(RateDialog, WithoutAScreenBehindItOnlyClosesAndQuitEndsTheGame) {
  Build(false);
  Open();
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  EXPECT_FALSE(root->activeSelf());
  // The object exists in the scene but was not handed to the dialog, so nothing may switch it on.
  EXPECT_FALSE(behind->activeSelf());
  Open();
  ASSERT_TRUE(Tap("QuitClicked"));
  EXPECT_TRUE(world.application.quitRequested);
  EXPECT_EQ(prefs.GetInt(PrefKeys::DidRate, 0), 0);
}

TEST_F(RateDialog, WithEffectsOffItSlidesSilently) {
  prefs.SetInt(PrefKeys::Sfx, 1);
  Build();
  Open();
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  EXPECT_TRUE(behind->activeSelf());
  EXPECT_EQ(PlayCount("RateIn"), 0);
  EXPECT_EQ(PlayCount("RateOut"), 0);
  EXPECT_EQ(PlayCount("Click"), 0);
}

}  // namespace
