/*
 * Builds a level scene around a LevelManagerScript, moves time, frames and key presses along, and
 * checks which HUD objects, dialogs and content children end up switched on. The fixture's Build
 * sets the level number first and then wires the controller to fresh objects; a recorder on the
 * pause dialog shows which messages the controller sent. The level number and the end-of-level
 * flags live in static state, so tests that loop over cases clear the scene and build again on
 * each pass. The audio test does without the fixture and makes its own World for each case.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "AdsScripts/AdsManager.h"
#include "GameState/LevelsData.h"
#include "GameState/PrefKeys.h"
#include "Scripts/LevelManagerScript.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/input/Rumble.h"
#include "platform/render/Texture2D.h"
#include "scenes/Scenes.h"
#include "tests/game/GameFixture.h"

namespace {

// Stands in for the pause menu: records the named messages it is sent.
class PauseRecorder : public Component {
 public:
  // Kept in order of arrival, so a test can check the sequence of messages as well as their
  // number.
  std::vector<std::string> calls;
  void PauseClicked() { calls.push_back("PauseClicked"); }
  void ResumeClicked() { calls.push_back("ResumeClicked"); }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("PauseClicked", &PauseRecorder::PauseClicked),
                                   Method("ResumeClicked", &PauseRecorder::ResumeClicked)};
    return table;
  }
};

// The level scene's controller with one content child per level number and the HUD objects it
// is wired to, as the level scene lays them out.
struct LevelScene : GameFixture {
  // The controller is given pointers to these elements, so the vector must not be resized once
  // Build has run. There is one caption per career level and none for level 11.
  std::vector<Sprite> captions = std::vector<Sprite>(10);
  LevelManagerScript* manager = nullptr;
  PauseRecorder* pause = nullptr;
  // Build assigns all of these afresh, so after a second Build they refer to the new scene and no
  // longer to the one before.
  GameObject *level = nullptr, *sheet = nullptr, *gameUI = nullptr, *objDialog = nullptr,
             *timeUp = nullptr, *failDialog = nullptr, *healtBar = nullptr, *time = nullptr,
             *objective = nullptr, *levelTextObject = nullptr;

  // Builds the scene for `levelNum`; `extra` adds objects before the controller wakes.
  void Build(int levelNum, const std::function<void()>& extra = {}) {
    // Has to be set ahead of world.Build, because the controller picks its caption, objective and
    // content from it during set-up.
    Constansts::levelNum = levelNum;
    // Names count from 1 while the vector counts from 0: captions[0] is "Level1" and captions[9]
    // is "Level10".
    for (size_t i = 0; i < captions.size(); ++i) captions[i].name = "Level" + std::to_string(i + 1);
    world.Build([&] {
      if (extra) extra();
      sheet = Object("Sheet");
      gameUI = Object("GameUI");
      time = Object("Time", gameUI);
      objective = Object("Objective", gameUI);
      levelTextObject = Object("LevelText", gameUI);
      // The false argument makes the object start switched off, so finding the bar on later proves
      // that the controller did it.
      healtBar = Object("HealthBar", gameUI, false);
      objDialog = Object("ObjectiveDialog", nullptr, false);
      timeUp = Object("TimeUp", nullptr, false);
      failDialog = Object("LevelFailDialog", nullptr, false);
      GameObject* pauseObject = Object("PauseDialog", nullptr, false);
      pause = pauseObject->AddComponent<PauseRecorder>();

      level = Object("Level");
      // Ten career contents and one for free mode, all off at first. Children are created in
      // order, so the content of level n is child n - 1.
      for (int i = 1; i <= 11; ++i) Object("Content" + std::to_string(i), level, false);
      // The component is added before its fields are filled, so the wiring has to be finished
      // within this same Build callback.
      manager = level->AddComponent<LevelManagerScript>();
      manager->sheet = sheet;
      manager->levelText = levelTextObject->AddComponent<Image>();
      for (const Sprite& s : captions) manager->levelTextImages.push_back(&s);
      manager->objText = Label("ObjText", objective);
      manager->objDialog = objDialog;
      manager->pauseDialog = pauseObject;
      manager->gameUI = gameUI;
      manager->timeUpImage = timeUp;
      manager->levelFailDialog = failDialog;
      manager->healtBar = healtBar;
    });
  }
  // Returns child indexes, not level numbers: with level 6 running the result is {5}. Returning
  // the whole list also catches a second content left on by mistake.
  std::vector<int> ActiveContent() const {
    std::vector<int> active;
    for (int i = 0; i < 11; ++i)
      if (level->transform().GetChild(i)->gameObject().activeSelf()) active.push_back(i);
    return active;
  }
};

TEST_F(LevelScene, CareerLevelShowsItsCaptionAndObjectiveAndSwitchesOnItsContent) {
  // The first, a middle and the last career level. For 6 the expected caption is captions[5] and
  // the expected content is child 5.
  for (int levelNum : {1, 6, 10}) {
    SCOPED_TRACE(levelNum);
    ClearScene();
    Build(levelNum);
    // Taken from the level data instead of written out, so rewording an objective does not break
    // the test.
    const std::string text = LevelsData().GetLevelObjective(levelNum);
    EXPECT_EQ(manager->levelText->sprite, &captions[levelNum - 1]);
    EXPECT_EQ(manager->objText->text, text);
    EXPECT_EQ(Constansts::levelObj, text);
    EXPECT_EQ(ActiveContent(), std::vector<int>{levelNum - 1});
    EXPECT_TRUE(Constansts::isFromGamePlay);
    EXPECT_TRUE(time->activeSelf() && objective->activeSelf() && levelTextObject->activeSelf());
    EXPECT_FALSE(healtBar->activeSelf());
  }
}

TEST_F(LevelScene, FreeModeHidesObjectiveAndCountdownAndShowsTheHealthBar) {
  Constansts::levelObj = "FIND THE GOLD CHEST";
  Build(11);
  EXPECT_EQ(Constansts::levelObj, "FIND THE GOLD CHEST");  // kept from the last career level
  EXPECT_EQ(manager->objText->text, "");
  // Level 11 would need an eleventh caption, index 10 in a list of ten, so the image has to stay
  // without a sprite.
  EXPECT_EQ(manager->levelText->sprite, nullptr);
  EXPECT_FALSE(manager->objDialog->activeSelf());
  EXPECT_FALSE(time->activeSelf());
  EXPECT_FALSE(objective->activeSelf());
  EXPECT_FALSE(levelTextObject->activeSelf());
  EXPECT_TRUE(healtBar->activeSelf());
  EXPECT_EQ(ActiveContent(), std::vector<int>{10});
  EXPECT_TRUE(Constansts::isFromGamePlay);
}

TEST_F(LevelScene, AsksTheAdCoordinatorForBannerOneWhenThereIsOne) {
  // The coordinator as the menus leave it: persistent, its network up, banner 1 hidden.
  world.application.dataPath = ::testing::TempDir();
  world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
  GameObject* ads = world.Instantiate("Prefabs/AdsManager");
  world.DontDestroyOnLoad(ads);
  // Gives the network time to start, so that the banner is hidden after start-up and not before
  // it.
  Seconds(2);
  ads->GetComponent<AdsManager>()->HideBanner(1);
  // A banner still present here would let the last check pass without the controller having asked
  // for one.
  ASSERT_EQ(world.Find("TopBanner"), nullptr);

  Build(3);
  EXPECT_EQ(manager->adsManager, ads->GetComponent<AdsManager>());
  EXPECT_NE(world.Find("TopBanner"), nullptr);
}

TEST_F(LevelScene, WithoutAnAdCoordinatorNoBannerIsAskedFor) {
  // The second pass has an object with the right name but no AdsManager component, so finding the
  // name must not be enough to fill the field.
  for (bool object : {false, true}) {
    SCOPED_TRACE(object ? "an AdsManager object without the coordinator" : "no AdsManager");
    ClearScene();
    Build(3, [&] {
      if (object) Object("AdsManager");
    });
    Seconds(2);  // time enough for a banner to be asked for, answered and shown
    EXPECT_EQ(manager->adsManager, nullptr);
    // No banner view was made: the network was asked for none, and none is on screen.
    const AdsRuntime* runtime = world.TryGet<AdsRuntime>();
    // The runtime may not exist in this world; an empty list then stands in and the count is 0.
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of the pass.
    const auto& loads = runtime ? runtime->loads() : std::vector<AdsRuntime::LoadRecord>{};
    EXPECT_EQ(std::count_if(loads.begin(), loads.end(),
                            [](const AdsRuntime::LoadRecord& l) { return l.kind == "banner"; }),
              0);
    EXPECT_EQ(world.Find("TopBanner"), nullptr);
    EXPECT_EQ(world.Find("TopLeftBanner"), nullptr);
    EXPECT_EQ(ActiveContent(), std::vector<int>{2});  // the rest of the set-up still ran
  }
}

TEST(LevelManagerAudio, EffectsOffPausesAllAudioAndAnythingElseLeavesThePauseAlone) {
  struct Case {
    int sfx;
    bool pausedBefore;
    bool pausedAfter;
  };
  // Sfx 1 pauses the audio. The values 0 and 2 leave the flag as it was, and the third row shows
  // that an existing pause is not lifted either.
  for (Case c :
       {Case{1, false, true}, Case{0, false, false}, Case{0, true, true}, Case{2, false, false}}) {
    SCOPED_TRACE(testing::Message() << "Sfx " << c.sfx << " paused before " << c.pausedBefore);
    World world;
    world.log.echo = false;
    // A new World does not clear static state, so it is reset before each case and once more after
    // the loop for the tests that follow.
    Constansts::Reset();
    world.Get<Prefs>().SetInt(PrefKeys::Sfx, c.sfx);
    world.Get<AudioSystem>().SetPaused(c.pausedBefore);
    // Nothing is wired to this controller, so its set-up also has to cope with unset fields. The
    // preference and the pause flag are written first because set-up acts on them.
    world.Build([&] { world.CreateObject("Level")->AddComponent<LevelManagerScript>(); });
    EXPECT_EQ(world.Get<AudioSystem>().paused(), c.pausedAfter);
  }
  Constansts::Reset();
}

TEST_F(LevelScene, SheetGoesAfterTwoSecondsOfGameTime) {
  Build(1);
  // The two steps end at 1.9 and 2.1 seconds, on either side of the limit.
  Seconds(1.9);
  EXPECT_TRUE(sheet->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(sheet->activeSelf());
}

TEST_F(LevelScene, SheetStaysWhileThePausedGameHasSlowedTime) {
  Build(1);
  Seconds(1);
  world.time.timeScale = 0.00005f;  // what the pause menu sets
  // Ten seconds at this scale add 0.0005 seconds of game time, so the sheet's wait stands at about
  // 1 second. The 1.1 seconds at normal speed then carry it past 2.
  Seconds(10);
  EXPECT_TRUE(sheet->activeSelf());
  world.time.timeScale = 1;
  Seconds(1.1);
  EXPECT_FALSE(sheet->activeSelf());
}

TEST_F(LevelScene, BackKeyOpensThePauseMenuAndThenAsksItToResume) {
  Build(1);
  Frames(1);
  PressKey("escape");
  EXPECT_TRUE(manager->pauseDialog->activeSelf());
  EXPECT_EQ(pause->calls, std::vector<std::string>{"PauseClicked"});
  // The recorder does not close the dialog, so this press finds it still open and the controller
  // asks for a resume.
  PressKey("escape");
  EXPECT_EQ(pause->calls, (std::vector<std::string>{"PauseClicked", "ResumeClicked"}));
  // Each press counts once, however long the key is held.
  input.QueueKeyDown("escape");
  Frames(10);
  EXPECT_EQ(pause->calls.size(), 3u);
}

TEST_F(LevelScene, BackKeyIsIgnoredWhileTheObjectiveDialogIsOpenOrTheLevelHasEnded) {
  struct Case {
    const char* what;
    bool objectiveOpen, failed, completed, pauseOpen;
  };
  for (Case c :
       {Case{"objective dialog", true, false, false, false},
        Case{"objective dialog over the pause menu", true, false, false, true},
        Case{"failed", false, true, false, false}, Case{"completed", false, false, true, false},
        Case{"completed with the pause menu open", false, false, true, true}}) {
    SCOPED_TRACE(c.what);
    ClearScene();
    Build(2);
    // The dialogs and flags are set after Build, so whatever set-up does to them cannot change the
    // case.
    objDialog->SetActive(c.objectiveOpen);
    manager->pauseDialog->SetActive(c.pauseOpen);
    Constansts::isLevelFail = c.failed;
    Constansts::isLevelComplete = c.completed;
    PressKey("escape");
    // An ignored press leaves the dialog as it was and sends nothing, not even ResumeClicked when
    // the pause menu was already open.
    EXPECT_EQ(manager->pauseDialog->activeSelf(), c.pauseOpen);
    EXPECT_TRUE(pause->calls.empty());
  }
}

TEST_F(LevelScene, GoingToTheBackgroundOpensThePauseMenuWhereTheBackKeyWould) {
  struct Case {
    const char* what;
    bool objectiveOpen, failed, pauseOpen;
    bool opens;
  };
  for (Case c : {Case{"playing", false, false, false, true},
                 Case{"objective dialog", true, false, false, false},
                 Case{"failed", false, true, false, false},
                 Case{"already paused", false, false, true, false}}) {
    SCOPED_TRACE(c.what);
    ClearScene();
    Build(2);
    objDialog->SetActive(c.objectiveOpen);
    manager->pauseDialog->SetActive(c.pauseOpen);
    Constansts::isLevelFail = c.failed;
    Frames(1);
    world.BroadcastApplicationPause(true);
    world.BroadcastApplicationPause(false);  // coming back changes nothing
    Frames(1);
    // In the last row the dialog is on because the case put it there. The empty call list shows
    // that going to the background does not toggle an open menu as the back key does.
    EXPECT_EQ(manager->pauseDialog->activeSelf(), c.opens || c.pauseOpen);
    EXPECT_EQ(pause->calls,
              c.opens ? std::vector<std::string>{"PauseClicked"} : std::vector<std::string>{});
  }
}

TEST_F(LevelScene, TimeUpHidesTheHudAtOnceAndOpensTheFailDialogAfterOneAndAQuarterSeconds) {
  Build(1);
  Frames(1);
  manager->LevelFailed();
  EXPECT_TRUE(world.Get<Rumble>().WasPlayed("LONG"));  // the loss is felt
  EXPECT_FALSE(gameUI->activeSelf());
  EXPECT_TRUE(timeUp->activeSelf());
  EXPECT_FALSE(failDialog->activeSelf());
  // Checks at 1.2 and 1.3 seconds bracket the delay of 1.25, at which the two objects change over.
  Seconds(1.2);
  EXPECT_TRUE(timeUp->activeSelf());
  EXPECT_FALSE(failDialog->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(timeUp->activeSelf());
  EXPECT_TRUE(failDialog->activeSelf());
}

}  // namespace
