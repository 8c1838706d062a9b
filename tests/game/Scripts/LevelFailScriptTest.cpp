/*
 * Plays a level that runs out of time and checks what follows: the time-up picture, the fail
 * dialog, the offer to watch a video, and the continued level or the way out. Each test builds the
 * scene and lets the countdown expire, which brings up the fail dialog, then steps time or taps
 * buttons. Build must come before the clock helpers, since BuildScene fills in the object pointers
 * and fills them in again whenever "Level" is reloaded. An ad on screen holds the game's time, so
 * a slide moves on only after CloseAd.
 */
#include <string>
#include <vector>

#include "GameState/PrefKeys.h"
#include "Scripts/LevelFailScript.h"
#include "Scripts/LevelManagerScript.h"
#include "Scripts/TimeScript.h"
#include "Scripts/WatchVideoDialogScript.h"
#include "Whale/ContinueFromCrashScript.h"
#include "Whale/WhaleInputController.h"
#include "tests/game/AdsGameFixture.h"

namespace {

// A level about to be lost: the controller, the countdown under the HUD, the time-up picture,
// the fail dialog (its panel "Dialog" below the screen, the buttons under "Menu", the
// watch-video button wired to open the watch-video dialog in its place), the watch-video
// dialog, and the player whale that continues after a video. The scene is registered as
// "Level"; the ad coordinator, when there is one, is persistent, as the menus make it.
struct LevelFail : AdsScene {
  LevelFailScript* fail = nullptr;
  WatchVideoDialogScript* watch = nullptr;
  TimeScript* time = nullptr;
  GameObject *failRoot = nullptr, *failPanel = nullptr, *watchRoot = nullptr, *watchPanel = nullptr,
             *gameUI = nullptr, *timeUp = nullptr, *whale = nullptr;

  void Build(int levelNum, bool withAds = false) {
    Constansts::levelNum = levelNum;
    if (withAds) Make();
    // Registering the scene instead of building it once lets a restart run BuildScene again; the
    // fixture's pointers then refer to the new objects.
    world.RegisterScene("Level", [this](World&) { BuildScene(); });
    world.RegisterScene("LevelSelection", [](World& w) { w.CreateObject("LevelList"); });
    world.LoadSceneNow("Level");
    Frames(1);
  }
  void BuildScene() {
    GameObject* canvas = Object("Canvas");
    canvas->AddComponent<Canvas>();
    Source(Object("ButtonSound"), Clip("Click"));
    gameUI = Object("GameUI", canvas);
    time = Object("Time", gameUI)->AddComponent<TimeScript>();
    time->timeText = Label("TimeText", &time->gameObject());
    timeUp = Object("TimeUp", canvas, false);

    failRoot = Object("LevelFailDialog", canvas, false);
    fail = failRoot->AddComponent<LevelFailScript>();
    Source(failRoot);
    fail->dialogIn = Clip("FailIn");
    fail->levelText = Label("LevelText", failRoot);
    // The panel starts 700 below its resting place at zero, so its y tells the tests how far the
    // slide has come.
    failPanel = Panel("Dialog", failRoot, {0, -700}, {700, 500});
    GameObject* menu = Object("Menu", failPanel);
    MakeButton("Restart", menu, {-200, -100}, {150, 70}, fail, "RestartClicked");
    MakeButton("MainMenu", menu, {0, -100}, {150, 70}, fail, "MainMenuClicked");
    MakeButton("Levels", menu, {200, -100}, {150, 70}, fail, "LevelsClicked");
    Button* watchButton = MakeButton("WatchAd", menu, {0, 60}, {300, 80}, fail, "WatchAdClicked");

    watchRoot = Object("WatchVideoDialog", canvas, false);
    watch = watchRoot->AddComponent<WatchVideoDialogScript>();
    watchPanel = Panel("Dialog", watchRoot, {0, -620}, {600, 400});
    MakeButton("Yes", watchPanel, {-120, -100}, {200, 80}, watch, "YesClicked");
    MakeButton("NotNow", watchPanel, {120, -100}, {200, 80}, watch, "NotNowClicked");
    watch->dialog = watchPanel;
    watch->levelFailedDialog = failRoot;
    // These two listeners swap the dialogs when the button is pressed. Declining swaps them back,
    // by way of levelFailedDialog.
    watchButton->onClick.AddSetActive(watchRoot, true);
    watchButton->onClick.AddSetActive(failRoot, false);

    whale = Object("Whale");
    // The tag is what marks the whale as the player: without it a watched video closes the dialog
    // but the level stays failed.
    whale->tag = "Car";
    whale->AddComponent<Rigidbody>()->useGravity = false;
    whale->AddComponent<WhaleInputController>();
    auto* go = whale->AddComponent<ContinueFromCrashScript>();
    go->timeScript = time;
    go->gameUI = gameUI;
    go->levelFailDialog = failRoot;
    go->watchVideoDialog = watchRoot;

    GameObject* levels = Object("Levels");
    for (int i = 0; i < 11; ++i) Object("Content", levels, false);
    auto* manager = levels->AddComponent<LevelManagerScript>();
    manager->gameUI = gameUI;
    manager->timeUpImage = timeUp;
    manager->levelFailDialog = failRoot;
    time->levelManager = manager;
  }
  // The countdown running with `seconds` left.
  void RunClock(float seconds) {
    time->gameTime = seconds;
    time->StartTimer();
  }
  // Runs the clock out: time up, and 1.25 s later the fail dialog's first frame.
  void LoseOnTime() {
    RunClock(0.1f);
    Seconds(0.2);
    ASSERT_TRUE(Constansts::isLevelFail);
    // The clock of 0.1 s ran out about 0.1 s before this wait, so the wait ends about 0.1 s after
    // the dialog has appeared, with its slide still to come.
    Seconds(1.25);
    ASSERT_TRUE(failRoot->activeSelf());
  }
  // Lost on time, the interstitial closed, the watch-video dialog opened and its yes pressed.
  void AskForTheVideo() {
    LoseOnTime();
    CloseAd();
    // The slide needs this second of game time, which runs again only once the interstitial is
    // closed; until then the button is not in its final place.
    Seconds(1);
    ASSERT_TRUE(Tap("WatchAdClicked"));
    // The watch-video panel also slides in from below, so its buttons are pressed only after it
    // has arrived.
    Seconds(0.8);
    ASSERT_TRUE(Tap("YesClicked"));
  }
  // Counts ads by their log line, so an ad that has been closed again still counts.
  int Interstitials() const { return LogCount("Interstitial ad full screen content opened"); }
  bool Kinematic() const { return whale->GetComponent<Rigidbody>()->isKinematic; }
};

TEST_F(LevelFail, SlidesInAsksForAnInterstitialAtOnceAndCountsTheFailure) {
  Build(9);
  RunClock(0.1f);
  Seconds(0.2);
  EXPECT_FALSE(gameUI->activeSelf());
  EXPECT_TRUE(timeUp->activeSelf());
  // Time up came at about 0.1 s, so the dialog is due at about 1.35 s; this wait ends at 1.4 s,
  // when it is active but its panel has not moved.
  Seconds(1.2);  // the fail dialog's first frame is at 1.25 s
  ASSERT_TRUE(failRoot->activeSelf());
  EXPECT_EQ(fail->levelText->text, "Level 9");
  EXPECT_EQ(failPanel->transform().localPosition.y, -700);
  EXPECT_EQ(PlayCount("FailIn"), 0);
  Seconds(0.1);
  EXPECT_EQ(PlayCount("FailIn"), 1);
  Seconds(0.2);
  EXPECT_LT(failPanel->transform().localPosition.y, 0);
  Seconds(0.5);
  EXPECT_EQ(failPanel->transform().localPosition, Vector3::zero());
  EXPECT_TRUE(Constansts::isLevelFail);  // set by the countdown, left as it is
  EXPECT_TRUE(Kinematic());
}

TEST_F(LevelFail, AnInterstitialCoversTheFailAtOnceAndTheDialogWaitsUnderIt) {
  Build(9, true);
  LoseOnTime();
  EXPECT_TRUE(overlay.showing());
  EXPECT_EQ(Interstitials(), 1);
  // These three seconds would be ample for the slide, so a panel still at -700 shows that the time
  // was held.
  Seconds(3);  // the ad holds the game's time: the panel has not moved
  EXPECT_EQ(failPanel->transform().localPosition.y, -700);
  EXPECT_EQ(PlayCount("FailIn"), 0);
  CloseAd();
  Seconds(0.8);
  EXPECT_EQ(failPanel->transform().localPosition, Vector3::zero());
  EXPECT_EQ(PlayCount("FailIn"), 1);
}

TEST_F(LevelFail, DecliningTheVideoTwiceBringsTheFailDialogBackInPlaceEachTime) {
  Build(9, true);
  LoseOnTime();
  CloseAd();
  Seconds(1);
  // The second round shows that closing the dialog resets it: its panel must be back at -620 to
  // slide in again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Tap("WatchAdClicked"));
    EXPECT_TRUE(watchRoot->activeSelf());
    EXPECT_FALSE(failRoot->activeSelf());
    Seconds(0.8);
    EXPECT_EQ(watchPanel->transform().localPosition, Vector3::zero());
    ASSERT_TRUE(Tap("NotNowClicked"));
    // Half a second after declining, the panel is on its way out but its dialog is still active;
    // the fail dialog returns only when the slide has ended.
    Seconds(0.5);
    EXPECT_LT(watchPanel->transform().localPosition.y, -300);
    EXPECT_TRUE(watchRoot->activeSelf());
    Seconds(0.3);
    EXPECT_EQ(watchPanel->transform().localPosition.y, -620);
    EXPECT_FALSE(watchRoot->activeSelf());
    EXPECT_TRUE(failRoot->activeSelf());
    // The fail panel is already in place when its dialog comes back. The slide and its sound
    // belong to the first showing, hence the single FailIn below.
    EXPECT_EQ(failPanel->transform().localPosition, Vector3::zero());
  }
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(PlayCount("FailIn"), 1);
}

TEST_F(LevelFail, AWatchedVideoLetsTheLevelGoOnForThirtySecondsAndThenFailAgain) {
  Build(9, true);
  AskForTheVideo();
  EXPECT_TRUE(overlay.showing());
  // Stops 0.2 s short of the video's end; the next wait of 0.4 s ends 0.2 s past it, so the reward
  // falls between the two checks.
  Seconds(AdOverlay::kRewardedLength - 0.2);  // the video plays; the dialog waits
  EXPECT_TRUE(watchRoot->activeSelf());
  EXPECT_TRUE(Constansts::isLevelFail);
  Seconds(0.4);  // watched to the end
  EXPECT_FALSE(watchRoot->activeSelf());
  EXPECT_FALSE(failRoot->activeSelf());
  EXPECT_FALSE(Constansts::isLevelFail);
  EXPECT_TRUE(gameUI->activeSelf());
  EXPECT_EQ(time->timeText->text, "00:30");
  EXPECT_TRUE(time->start);
  // The reward has already arrived while the ad was still up. The whale is checked only after the
  // ad is closed and a frame has run.
  CloseAd(0);
  Frames(1);
  EXPECT_FALSE(Kinematic());

  Seconds(29.5);
  EXPECT_FALSE(Constansts::isLevelFail);
  EXPECT_EQ(time->timeText->text, "00:00");  // 0.4 s left rounds down
  // With a little under 0.5 s left, 0.6 s takes the clock past zero and the level fails for the
  // second time.
  Seconds(0.6);
  EXPECT_TRUE(Constansts::isLevelFail);
  EXPECT_TRUE(timeUp->activeSelf());
  EXPECT_FALSE(gameUI->activeSelf());
  Seconds(1.3);
  EXPECT_TRUE(failRoot->activeSelf());
  // The dialog has been back for less than 0.2 s, too short for a slide from -700, so the panel
  // must have stayed in place since the first failure.
  EXPECT_EQ(failPanel->transform().localPosition, Vector3::zero());
  EXPECT_EQ(Interstitials(), 1);  // once per scene load
  EXPECT_TRUE(Kinematic());
}

TEST_F(LevelFail, AnAnswerAfterTheLevelIsGoneReachesNothing) {
  Build(9, true);
  AskForTheVideo();
  // The level is unloaded while the video is still playing, so the reward arrives when the dialog
  // that asked for it no longer exists.
  world.LoadSceneNow("LevelSelection");
  Seconds(AdOverlay::kRewardedLength + 0.5);
  EXPECT_EQ(world.sceneName(), "LevelSelection");
  int rewards = 0;
  // The comparison adds 1 for each matching line, so the sum is the number of rewards given.
  for (const auto& line : world.log.lines()) rewards += line.text == "Rewarded";
  EXPECT_EQ(rewards, 1);                 // the video was watched to the end
  EXPECT_TRUE(Constansts::isLevelFail);  // nothing went on with the level that is gone
}

TEST_F(LevelFail, TheButtonsClearTheOutcomeAndLeave) {
  struct Case {
    const char* handler;
    const char* sceneToLoad;
    const char* sceneAfter;
  };
  // "null" stands for an empty SceneToLoad. Only a restart sets it here; the levels button reaches
  // its scene without it.
  for (Case c : {Case{"RestartClicked", "Level", "Level"}, Case{"MainMenuClicked", "null", "Level"},
                 Case{"LevelsClicked", "null", "LevelSelection"}}) {
    SCOPED_TRACE(c.handler);
    // All cases share one fixture, so the scene, the log and the list of played sounds are emptied
    // first; otherwise the click count of 1 and the log check would include earlier cases.
    ClearScene();
    world.log.Clear();
    world.Get<AudioSystem>().ClearPlayed();
    Build(9);
    LoseOnTime();
    Seconds(1);
    // A restart makes BuildScene store a new object in failRoot, so comparing with the old pointer
    // tells whether the scene was rebuilt. Only the address is compared; the old object may be
    // gone.
    GameObject* before = failRoot;
    // Losing sets only isLevelFail. Setting the other flag by hand makes its later false prove
    // that the button clears both.
    Constansts::isLevelComplete = true;
    ASSERT_TRUE(Tap(c.handler));
    EXPECT_EQ(PlayCount("Click"), 1);
    EXPECT_FALSE(Constansts::isLevelFail);
    EXPECT_FALSE(Constansts::isLevelComplete);
    EXPECT_EQ(Constansts::levelNum, 9);
    EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), c.sceneToLoad);
    EXPECT_EQ(world.sceneName(), c.sceneAfter);
    EXPECT_EQ(failRoot != before, std::string(c.sceneToLoad) == "Level");
    // The main menu comes with the menus: until then one line names it and the player stays.
    EXPECT_EQ(world.log.Contains("no scene named 'MainMenu'"),
              std::string(c.handler) == "MainMenuClicked");
  }
}

// With no coordinator there is nobody to answer the request for a video, so the dialog stays open
// and the level stays failed until the player declines.
TEST_F(LevelFail, WithoutAnAdCoordinatorTheDialogStillWorksAndYesDoesNothing) {
  Build(9);
  LoseOnTime();
  Seconds(1);
  EXPECT_EQ(failPanel->transform().localPosition, Vector3::zero());
  ASSERT_TRUE(Tap("WatchAdClicked"));
  Seconds(0.8);
  ASSERT_TRUE(Tap("YesClicked"));
  Seconds(3);
  EXPECT_TRUE(watchRoot->activeSelf());
  EXPECT_TRUE(Constansts::isLevelFail);
  ASSERT_TRUE(Tap("NotNowClicked"));
  Seconds(0.8);
  ASSERT_TRUE(Tap("LevelsClicked"));
  EXPECT_EQ(world.sceneName(), "LevelSelection");
}

TEST_F(LevelFail, MusicOffMutesTheDialogAndEffectsOffSilencesIt) {
  // These switches are stored inverted: 1 turns the sound off and 0 turns it on.
  prefs.SetInt(PrefKeys::Mfx, 1);
  Build(9);
  LoseOnTime();
  Seconds(0.2);
  EXPECT_EQ(failRoot->GetComponent<AudioSource>()->volume, 0);
  // Muting music doesn't skip the sound: it is still recorded as played, at volume 0. Effects off,
  // tested below, means that it is not played at all.
  EXPECT_EQ(world.Get<AudioSystem>().played().back().volume, 0);

  ClearScene();
  world.Get<AudioSystem>().ClearPlayed();
  prefs.SetInt(PrefKeys::Mfx, 0);
  prefs.SetInt(PrefKeys::Sfx, 1);
  Build(9);
  LoseOnTime();
  Seconds(1);
  ASSERT_TRUE(Tap("RestartClicked"));
  EXPECT_EQ(PlayCount("FailIn"), 0);
  EXPECT_EQ(PlayCount("Click"), 0);
}

TEST_F(LevelFail, WithNoPlayerObjectAWatchedVideoOnlyClosesTheDialog) {
  Build(9, true);
  // Retagging comes after Build, because BuildScene gives the whale its "Car" tag.
  whale->tag = "Untagged";
  AskForTheVideo();
  Seconds(AdOverlay::kRewardedLength + 0.2);
  EXPECT_FALSE(watchRoot->activeSelf());
  EXPECT_FALSE(failRoot->activeSelf());
  EXPECT_TRUE(Constansts::isLevelFail);
}

}  // namespace
