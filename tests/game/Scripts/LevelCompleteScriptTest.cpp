#include <climits>
#include <string>
#include <vector>

#include "GameState/PrefKeys.h"
#include "Scripts/LevelCompleteScript.h"
#include "Scripts/RateScript.h"
#include "Scripts/StarAnimationScript.h"
#include "platform/input/Rumble.h"
#include "platform/tween/Tweener.h"
#include "tests/game/AdsGameFixture.h"

namespace {

// The level scene's outcome screen as the level lays it out: the HUD, the "ButtonSound" click
// source, the level-complete dialog (banner, backdrop, a panel below the screen with two stars,
// the labels and the four buttons under "Menu") and the rate dialog behind it. The scene is
// registered as "Level" so that restarting reloads it; the ad coordinator, when there is one, is
// made before the scene as the menus make it.
struct LevelComplete : AdsScene {
  LevelCompleteScript* screen = nullptr;
  RateScript* rate = nullptr;
  GameObject *root = nullptr, *popup = nullptr, *bg = nullptr, *panel = nullptr, *menu = nullptr,
             *gameUI = nullptr, *rateRoot = nullptr, *star = nullptr;
  Text *levelLabel = nullptr, *coinsLabel = nullptr;
  bool withButtonSound = true;

  void Build(int levelNum, bool withAds = false) {
    Constansts::levelNum = levelNum;
    if (withAds && !ads) Make();
    world.RegisterScene("Level", [this](World&) { BuildScene(); });
    world.RegisterScene("LevelSelection", [](World& w) { w.CreateObject("LevelList"); });
    world.LoadSceneNow("Level");
  }
  void BuildScene() {
    GameObject* canvas = Object("Canvas");
    canvas->AddComponent<Canvas>();
    gameUI = Object("GameUI", canvas);
    if (withButtonSound) Source(Object("ButtonSound"), Clip("Click"));

    root = Object("LevelCompleteDialog", canvas, false);
    screen = root->AddComponent<LevelCompleteScript>();
    Source(root);
    popup = Object("Popup", root);
    bg = Object("Bg", root, false);
    panel = Panel("Dialog", root, {0, -700}, {700, 500});
    levelLabel = Label("LevelText", panel);
    coinsLabel = Label("CoinsText", panel);
    star = Object("Star", panel);
    star->transform().localScale = Vector3::zero();
    auto* animation = star->AddComponent<StarAnimationScript>();
    animation->delay = 0.3f;
    animation->speed = 720;
    Source(star, Clip("Star"));
    menu = Object("Menu", panel);
    const char* handlers[] = {"NextLevelClicked", "RestartClicked", "MainMenuClicked",
                              "LevelsClicked"};
    for (int i = 0; i < 4; ++i)
      MakeButton(handlers[i], menu, {-240.0f + 160 * i, -150}, {140, 70}, screen, handlers[i]);

    rateRoot = Object("RateDialog", canvas, false);
    rate = rateRoot->AddComponent<RateScript>();
    Source(rateRoot);
    GameObject* ratePanel = Panel("Dialog", rateRoot, {0, -620}, {600, 400});
    MakeButton("Rate", ratePanel, {-120, -100}, {200, 80}, rate, "RateClicked");
    MakeButton("NotNow", ratePanel, {120, -100}, {200, 80}, rate, "NotNowClicked");
    rate->dialog = ratePanel;
    rate->backgroundDialog = root;

    screen->levelText = levelLabel;
    screen->levelCompletePopup = popup;
    screen->gameUI = gameUI;
    screen->dialog = panel;
    screen->bg = bg;
    screen->rateDialog = rateRoot;
    screen->coinsText = coinsLabel;
    screen->dialogIn = Clip("DialogIn");
    screen->dialogOut = Clip("DialogOut");
  }
  // The objective met: the screen is switched on and its first frame runs.
  void Complete() {
    root->SetActive(true);
    Frames(1);
  }
  float PanelY() const { return panel->transform().localPosition.y; }
  int Pref(const char* key, int fallback = 0) { return prefs.GetInt(key, fallback); }
  // The volume the latest play of `clip` started at.
  float PlayedVolume(const std::string& clip) {
    float v = -1;
    for (const auto& p : world.Get<AudioSystem>().played())
      if (p.clip == clip) v = p.volume;
    return v;
  }
};

TEST_F(LevelComplete, PaysUnlocksAndShowsThePanelOnItsTimeline) {
  Build(1, true);
  Complete();
  EXPECT_TRUE(Constansts::isLevelComplete);
  EXPECT_EQ(Pref(PrefKeys::Coins), 300);
  EXPECT_EQ(Pref(PrefKeys::UnlockedLevels, 1), 2);
  EXPECT_EQ(Pref(PrefKeys::FirstTimeGamePlayAd), 1);
  EXPECT_EQ(levelLabel->text, "Level 1");
  EXPECT_EQ(coinsLabel->text, "300");

  Seconds(2.45);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_FALSE(bg->activeSelf());
  EXPECT_TRUE(gameUI->activeSelf());
  Seconds(0.1);  // 2.55 s
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(bg->activeSelf());
  EXPECT_FALSE(gameUI->activeSelf());
  EXPECT_EQ(PanelY(), -700);
  EXPECT_EQ(PlayCount("DialogIn"), 0);
  Seconds(0.1);  // 2.65 s
  EXPECT_EQ(PlayCount("DialogIn"), 1);
  Seconds(0.2);  // 2.85 s: on its way, most of it covered early
  EXPECT_GT(PanelY(), -350);
  EXPECT_LT(PanelY(), 0);
  Seconds(0.45);  // 3.3 s
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  Seconds(0.15);  // 3.45 s
  EXPECT_FALSE(overlay.showing());
  Seconds(0.1);  // 3.55 s: the first network's interstitial covers the screen
  EXPECT_TRUE(overlay.showing());
  CloseAd();
  Seconds(1);  // an odd level: no rate dialog, and no second interstitial
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(rateRoot->activeSelf());
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(LogCount("Interstitial ad full screen content opened"), 1);
}

// The win is felt as one long pulse, when it happens.
TEST_F(LevelComplete, TheWinIsALongPulse) {
  Build(1, true);
  const std::vector<Rumble::Pulse>& pulses = world.Get<Rumble>().pulses();
  Frames(1);
  EXPECT_TRUE(pulses.empty());
  Complete();
  Seconds(4);
  ASSERT_EQ(pulses.size(), 1u);
  EXPECT_EQ(pulses[0].name, "LONG");
  EXPECT_GE(pulses[0].seconds, 0.3f);
}

TEST_F(LevelComplete, TheRewardIsPaidOnEveryCompletionAndTheUnlockNeverLowers) {
  struct Case {
    int level, unlockedBefore, coinsBefore, unlockedAfter;
    const char* balance;
  };
  // A balance near the largest int (free mode takes it there fast) stays the largest int.
  for (Case c : {Case{1, 1, 0, 2, "300"}, Case{3, 7, 500, 7, "800"}, Case{10, 5, 0, 11, "1000"},
                 Case{11, 3, 0, 12, "10000000"}, Case{3, 7, INT_MAX - 100, 7, "2147483647"},
                 Case{11, 12, INT_MAX, 12, "2147483647"}}) {
    SCOPED_TRACE(c.level);
    prefs.SetInt(PrefKeys::UnlockedLevels, c.unlockedBefore);
    prefs.SetInt(PrefKeys::Coins, c.coinsBefore);
    Build(c.level);
    Complete();
    EXPECT_EQ(Pref(PrefKeys::UnlockedLevels, 1), c.unlockedAfter);
    EXPECT_EQ(coinsLabel->text, c.balance);
    EXPECT_EQ(std::to_string(Pref(PrefKeys::Coins)), c.balance);
  }
  // A replay pays again.
  prefs.SetInt(PrefKeys::Coins, 0);
  for (int round = 1; round <= 2; ++round) {
    Build(1);
    Complete();
  }
  EXPECT_EQ(Pref(PrefKeys::Coins), 600);
  EXPECT_EQ(coinsLabel->text, "600");
}

TEST_F(LevelComplete, TheRateDialogTakesOverAtFourSecondsOnEvenLevelsUntilRated) {
  struct Case {
    int level, didRate;
    bool rateShown;
  };
  for (Case c : {Case{2, 0, true}, Case{10, 0, true}, Case{3, 0, false}, Case{4, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " DidRate " << c.didRate);
    prefs.SetInt(PrefKeys::DidRate, c.didRate);
    Build(c.level);
    Complete();
    Seconds(3.9);
    EXPECT_FALSE(rateRoot->activeSelf());
    Seconds(0.15);
    EXPECT_EQ(rateRoot->activeSelf(), c.rateShown);
    EXPECT_EQ(root->activeSelf(), !c.rateShown);
  }
}

TEST_F(LevelComplete, TheInterstitialStillComesFirstAndHoldsTheRateDialogUntilItCloses) {
  Build(2, true);
  Complete();
  Seconds(3.55);
  ASSERT_TRUE(overlay.showing());  // the ad holds the game's time while it covers the screen
  Seconds(3);
  EXPECT_FALSE(rateRoot->activeSelf());
  CloseAd();
  Seconds(0.4);
  EXPECT_FALSE(rateRoot->activeSelf());
  Seconds(0.15);  // 4 s of game time after the win
  EXPECT_TRUE(rateRoot->activeSelf());
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(LevelComplete, BroughtBackByTheRateDialogNothingIsPaidOrScheduledAgain) {
  Build(2);
  Complete();
  Seconds(4.9);  // the rate dialog has slid in
  ASSERT_TRUE(rateRoot->activeSelf());
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  EXPECT_FALSE(rateRoot->activeSelf());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  EXPECT_EQ(Pref(PrefKeys::Coins), 300);
  EXPECT_EQ(Pref(PrefKeys::DidRate), 0);
  Seconds(6);
  EXPECT_FALSE(rateRoot->activeSelf());
  EXPECT_EQ(PlayCount("DialogIn"), 1);
  EXPECT_EQ(PlayCount("Star"), 1);
  EXPECT_EQ(star->transform().localScale, Vector3::one());
}

TEST_F(LevelComplete, AStarScalesInSpinsBrieflySnapsUprightAndSoundsOnce) {
  Build(1);
  Complete();
  Seconds(0.25);
  EXPECT_EQ(star->transform().localScale, Vector3::zero());
  EXPECT_EQ(star->transform().localEulerAngles().z, 0);
  Seconds(0.2);  // 0.45 s: growing and turning
  EXPECT_GT(star->transform().localScale.x, 0);
  EXPECT_NE(star->transform().localEulerAngles().z, 0);
  Seconds(0.3);  // 0.75 s: the half-second spin is not over
  EXPECT_NE(star->transform().localEulerAngles().z, 0);
  EXPECT_EQ(PlayCount("Star"), 0);
  Seconds(0.15);  // 0.9 s
  EXPECT_EQ(star->transform().localEulerAngles().z, 0);
  EXPECT_EQ(PlayCount("Star"), 1);
  Seconds(1.1);  // 2 s: the 1.6 s scale-in, after its 0.3 s delay, has settled
  EXPECT_EQ(star->transform().localScale, Vector3::one());
  EXPECT_EQ(PlayCount("Star"), 1);
}

TEST_F(LevelComplete, TheButtonsClearTheOutcomeAndLeave) {
  struct Case {
    const char* handler;
    int levelAfter;
    const char* sceneToLoad;  // "null" when left alone
    const char* sceneAfter;
  };
  for (Case c : {Case{"NextLevelClicked", 11, "SelectionScene", "Level"},
                 Case{"RestartClicked", 10, "Level", "Level"},
                 Case{"MainMenuClicked", 10, "MainMenu", "Level"},
                 Case{"LevelsClicked", 10, "null", "LevelSelection"}}) {
    SCOPED_TRACE(c.handler);
    ClearScene();
    world.log.Clear();
    Build(10);
    Complete();
    Seconds(3.5);
    const int clicks = PlayCount("Click");
    GameObject* before = root;
    Constansts::isLevelFail = true;
    ASSERT_TRUE(Tap(c.handler));
    EXPECT_EQ(PlayCount("Click"), clicks + 1);
    EXPECT_FALSE(Constansts::isLevelComplete);
    EXPECT_FALSE(Constansts::isLevelFail);
    EXPECT_EQ(Constansts::levelNum, c.levelAfter);
    EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), c.sceneToLoad);
    EXPECT_EQ(world.sceneName(), c.sceneAfter);
    // Scenes the game does not have yet are named in one error line; the player stays.
    const std::string target = c.sceneToLoad;
    const bool missing = target == "SelectionScene" || target == "MainMenu";
    EXPECT_EQ(world.log.Contains("no scene named '" + target + "'"), missing);
    EXPECT_EQ(root != before, target == "Level");  // restarting built the scene anew
  }
}

TEST_F(LevelComplete, LeavingGoesThroughTheLoadingSceneOnceThereIsOne) {
  world.RegisterScene("LoadingScene", [](World& w) { w.CreateObject("Loading"); });
  Build(4);
  Complete();
  Seconds(3.5);
  ASSERT_TRUE(Tap("MainMenuClicked"));
  EXPECT_EQ(world.sceneName(), "LoadingScene");
  EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), "MainMenu");
}

TEST_F(LevelComplete, SoundsFollowTheSwitchesWhileTheStarsAlwaysSound) {
  prefs.SetInt(PrefKeys::Sfx, 1);
  Build(1);
  Complete();
  Seconds(3.5);
  ASSERT_TRUE(Tap("MainMenuClicked"));
  EXPECT_EQ(PlayCount("Click"), 0);
  EXPECT_EQ(PlayCount("DialogIn"), 0);
  EXPECT_EQ(PlayCount("Star"), 1);

  // Music off mutes the screen's own source: the in-sound plays unheard.
  ClearScene();
  world.Get<AudioSystem>().ClearPlayed();
  prefs.SetInt(PrefKeys::Sfx, 0);
  prefs.SetInt(PrefKeys::Mfx, 1);
  Build(1);
  Complete();
  Seconds(2.7);
  EXPECT_EQ(root->GetComponent<AudioSource>()->volume, 0);
  EXPECT_EQ(PlayCount("DialogIn"), 1);
  EXPECT_EQ(PlayedVolume("DialogIn"), 0);
}

TEST_F(LevelComplete, WithoutAnAdCoordinatorOrClickSourceEverythingElseStillHappens) {
  withButtonSound = false;
  Build(2);
  Complete();
  EXPECT_EQ(Pref(PrefKeys::Coins), 300);
  EXPECT_EQ(Pref(PrefKeys::UnlockedLevels, 1), 3);
  Seconds(4.9);
  EXPECT_TRUE(rateRoot->activeSelf());
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  ASSERT_TRUE(Tap("LevelsClicked"));
  EXPECT_EQ(world.sceneName(), "LevelSelection");
}

TEST_F(LevelComplete, DismissingPutsTheButtonsAtTheLeftAndStopsTheirTweens) {
  Build(1);
  Complete();
  Transform* first = menu->transform().GetChild(0);
  world.Get<Tweener>().MoveLocalY(&first->gameObject(), 300, 1);
  screen->DisMissAnimation();
  for (int i = 0; i < menu->transform().childCount(); ++i) {
    Vector3 p = menu->transform().GetChild(i)->localPosition;
    EXPECT_EQ(p.x, -238);
    EXPECT_EQ(p.y, -150);
  }
  Seconds(1.2);
  EXPECT_EQ(first->localPosition.y, -150);
}

}  // namespace
