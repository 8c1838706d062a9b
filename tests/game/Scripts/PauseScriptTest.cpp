#include <cstdint>
#include <string>

#include "GameState/PrefKeys.h"
#include "Scripts/DialogScript.h"
#include "Scripts/PauseScript.h"
#include "platform/render/Texture2D.h"
#include "tests/game/GameFixture.h"

namespace {

// The pause menu as the level lays it out: the HUD's pause button, the music and the ocean
// ambience, the menu (its panel below the screen, resume, restart, main menu, level list and
// the two toggles with their looks) and its two confirmation dialogs.
struct PauseMenu : GameFixture {
  PauseScript* pause = nullptr;
  DialogScript *restart = nullptr, *leave = nullptr;
  GameObject *root = nullptr, *panel = nullptr, *music = nullptr, *ambience = nullptr,
             *restartRoot = nullptr, *leaveRoot = nullptr, *restartPanel = nullptr;
  Image *sfxImage = nullptr, *mfxImage = nullptr;
  Sprite sfxOn, sfxOff, mfxOn, mfxOff;

  void Build(bool withMusic = true) {
    world.RegisterScene("Level", [this, withMusic](World&) { BuildScene(withMusic); });
    world.RegisterScene("LevelSelection", [](World& w) { w.CreateObject("LevelList"); });
    world.LoadSceneNow("Level");
    Frames(1);
  }
  void BuildScene(bool withMusic) {
    GameObject* canvas = Object("Canvas");
    canvas->AddComponent<Canvas>();
    if (withMusic) {
      music = Object("Music");
      Source(music, Clip("Tune"))->loop = true;
      ambience = Object("Underwater_Audio");
      Source(ambience, Clip("Ocean"))->loop = true;
    }
    root = Object("PauseDialog", canvas, false);
    pause = root->AddComponent<PauseScript>();
    Source(root);
    panel = Panel("Dialog", root, {0, -650}, {700, 520});
    const char* handlers[] = {"ResumeClicked", "RestartClicked", "MainMenuClicked",
                              "LevelsClicked"};
    for (int i = 0; i < 4; ++i)
      MakeButton(handlers[i], panel, {0, 160.0f - 80 * i}, {260, 60}, pause, handlers[i]);
    sfxImage =
        MakeButton("Sfx", panel, {-80, -180}, {70, 70}, pause, "SfxClicked")->GetComponent<Image>();
    mfxImage =
        MakeButton("Mfx", panel, {80, -180}, {70, 70}, pause, "MfxClicked")->GetComponent<Image>();
    sfxImage->sprite = &sfxOn;
    mfxImage->sprite = &mfxOn;
    pause->dialog = panel;
    pause->levelText = Label("LevelText", panel);
    pause->levelText->raycastTarget = false;
    pause->sfxBtn = sfxImage;
    pause->mfxBtn = mfxImage;
    pause->sfxEnabled = &sfxOn;
    pause->sfxDisabled = &sfxOff;
    pause->mfxEnabled = &mfxOn;
    pause->mfxDisabled = &mfxOff;
    pause->buttonSound = Source(Object("PauseClick", canvas), Clip("Click"));
    pause->dialogIn = Clip("PauseIn");
    pause->dialogOut = Clip("PauseOut");

    auto confirmation = [&](const std::string& name, const std::string& yes, GameObject*& r,
                            GameObject*& p) {
      r = Object(name, canvas, false);
      auto* d = r->AddComponent<DialogScript>();
      Source(r);
      p = Panel("Dialog", r, {0, -620}, {500, 300});
      MakeButton("Yes", p, {-100, -80}, {160, 70}, d, yes);
      MakeButton("No", p, {100, -80}, {160, 70}, d, "NotNowClicked");
      d->dialog = p;
      d->pauseDialog = root;
      d->dialogIn = Clip("ConfirmIn");
      d->dialogOut = Clip("ConfirmOut");
      return d;
    };
    GameObject* leavePanel = nullptr;
    leave = confirmation("MainMenuDialog", "MainMenuClicked", leaveRoot, leavePanel);
    restart = confirmation("RestartDialog", "RestartClicked", restartRoot, restartPanel);
    pause->MainMenuDialog = leaveRoot;
    pause->RestartDialog = restartRoot;

    GameObject* hud = Object("GameUI", canvas);
    MakeButton("PauseButton", hud, {600, 320}, {70, 70}, pause, "PauseClicked");
  }
  float Scale() const { return world.time.timeScale; }
  float PanelY() const { return panel->transform().localPosition.y; }
  // Through the opening, to the frozen level.
  void Pause() {
    ASSERT_TRUE(Tap("PauseClicked"));
    Seconds(0.8);
    ASSERT_EQ(Scale(), PauseScript::kPausedTimeScale);
  }
};

TEST_F(PauseMenu, OpensOnRealTimeAndFreezesTheLevelOnceThePanelIsIn) {
  Constansts::levelNum = 4;
  Build();
  ASSERT_TRUE(Tap("PauseClicked"));  // the click frame is the first of the opening
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(PlayCount("Click"), 1);
  EXPECT_FALSE(music->activeSelf());
  EXPECT_FALSE(ambience->activeSelf());
  EXPECT_EQ(pause->levelText->text, "Level 4");
  Seconds(0.1);
  EXPECT_EQ(PlayCount("PauseIn"), 1);
  EXPECT_EQ(PanelY(), -650);
  Seconds(0.3);
  EXPECT_GT(PanelY(), -650);
  EXPECT_EQ(Scale(), 1);
  Seconds(0.35);  // 0.75 s from the click
  EXPECT_EQ(panel->transform().localPosition, Vector3::zero());
  EXPECT_EQ(Scale(), PauseScript::kPausedTimeScale);

  // The level creeps on at a twenty-thousandth of real time.
  const double before = world.time.time;
  Seconds(10);
  EXPECT_NEAR(world.time.time - before, 10 * 0.00005, 1e-6);
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(PauseMenu, ResumingRestoresTimeAtOnceAndClosesAfterTheSlideDown) {
  Build();
  world.Get<AudioSystem>().SetPaused(true);  // as a level that started with effects off
  Pause();
  world.Get<AudioSystem>().ClearPlayed();
  ASSERT_TRUE(Tap("ResumeClicked"));
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(music->activeSelf());
  EXPECT_TRUE(ambience->activeSelf());
  Seconds(0.5);
  EXPECT_LT(PanelY(), -400);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(world.Get<AudioSystem>().paused());
  Seconds(0.3);
  EXPECT_EQ(PanelY(), -650);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(world.Get<AudioSystem>().paused());  // effects are on
  EXPECT_EQ(PlayCount("Click"), 1);
  // Asked for while the audio pause was still on: logged, then dropped.
  EXPECT_EQ(PlayCount("PauseOut"), 1);
}

TEST_F(PauseMenu, AResumeDuringTheOpeningNeverLeavesTheLevelFrozen) {
  Build();
  ASSERT_TRUE(Tap("PauseClicked"));
  Seconds(0.3);
  root->SendMessage("ResumeClicked");  // what the back key sends
  EXPECT_EQ(Scale(), 1);
  Seconds(2);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(PanelY(), -650);
}

TEST_F(PauseMenu, WithEffectsOffTheMenuIsSilentAndLeavesTheAudioPauseOn) {
  prefs.SetInt(PrefKeys::Sfx, 1);
  prefs.SetInt(PrefKeys::Mfx, 1);
  Build();
  world.Get<AudioSystem>().SetPaused(true);
  Pause();
  EXPECT_EQ(sfxImage->sprite, &sfxOff);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  ASSERT_TRUE(Tap("ResumeClicked"));
  Seconds(0.8);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(world.Get<AudioSystem>().paused());
  EXPECT_FALSE(music->activeSelf());  // music is off: it stays away
  EXPECT_EQ(PlayCount("Click"), 0);
  EXPECT_EQ(PlayCount("PauseIn"), 0);
  EXPECT_EQ(PlayCount("PauseOut"), 0);
}

TEST_F(PauseMenu, TheTogglesFlipTheSwitchesTheLooksAndTheMusicWhileFrozen) {
  prefs.SetInt(PrefKeys::Sfx, 1);
  Build();
  world.Get<AudioSystem>().SetPaused(true);
  Pause();
  ASSERT_TRUE(Tap("SfxClicked"));  // switching effects on clicks
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 0);
  EXPECT_EQ(sfxImage->sprite, &sfxOn);
  EXPECT_EQ(PlayCount("Click"), 1);
  ASSERT_TRUE(Tap("SfxClicked"));  // and off, silently
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 1);
  EXPECT_EQ(sfxImage->sprite, &sfxOff);
  EXPECT_EQ(PlayCount("Click"), 1);
  ASSERT_TRUE(Tap("SfxClicked"));

  ASSERT_TRUE(Tap("MfxClicked"));
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 1);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  EXPECT_FALSE(music->activeSelf());
  ASSERT_TRUE(Tap("MfxClicked"));
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 0);
  EXPECT_EQ(mfxImage->sprite, &mfxOn);
  EXPECT_TRUE(music->activeSelf());  // back at once, the level still frozen
  EXPECT_TRUE(ambience->activeSelf());
  EXPECT_EQ(Scale(), PauseScript::kPausedTimeScale);

  // Effects switched on during the pause take full effect when the menu closes.
  ASSERT_TRUE(Tap("ResumeClicked"));
  Seconds(0.8);
  EXPECT_FALSE(world.Get<AudioSystem>().paused());

  // A stored value the game never writes counts as on, and the toggle writes 1.
  prefs.SetInt(PrefKeys::Sfx, 2);
  Pause();
  EXPECT_EQ(sfxImage->sprite, &sfxOn);
  ASSERT_TRUE(Tap("SfxClicked"));
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 1);
}

TEST_F(PauseMenu, RestartAsksFirstAndNoReturnsToTheFrozenMenu) {
  Build();
  Pause();
  ASSERT_TRUE(Tap("RestartClicked"));
  EXPECT_TRUE(restartRoot->activeSelf());
  EXPECT_FALSE(root->activeSelf());
  Seconds(0.8);  // the confirmation slides in on real time
  EXPECT_EQ(restartPanel->transform().localPosition, Vector3::zero());
  EXPECT_EQ(PlayCount("ConfirmIn"), 1);
  EXPECT_EQ(Scale(), PauseScript::kPausedTimeScale);

  // Neither the pause button's message nor the back key's does anything meanwhile.
  pause->PauseClicked();
  pause->ResumeClicked();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(Scale(), PauseScript::kPausedTimeScale);

  world.Get<AudioSystem>().ClearPlayed();
  ASSERT_TRUE(Tap("NotNowClicked"));
  EXPECT_FALSE(restartRoot->activeSelf());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(PlayCount("ConfirmOut"), 1);
  Seconds(0.8);
  EXPECT_EQ(PlayCount("PauseIn"), 1);
  EXPECT_EQ(Scale(), PauseScript::kPausedTimeScale);

  ASSERT_TRUE(Tap("RestartClicked"));
  Seconds(0.8);
  const uint64_t before = root->id();  // ids, not addresses: a new object may reuse the memory
  ASSERT_TRUE(Tap("RestartClicked"));  // yes
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), "Level");
  EXPECT_NE(root->id(), before);  // the level was built anew
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(PauseMenu, LeavingForTheMainMenuOrTheLevelListRestoresTime) {
  Build();
  Pause();
  ASSERT_TRUE(Tap("MainMenuClicked"));
  Seconds(0.8);
  world.log.Clear();
  ASSERT_TRUE(Tap("MainMenuClicked"));  // yes
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), "MainMenu");
  EXPECT_TRUE(world.log.Contains("no scene named 'MainMenu'"));

  ClearScene();
  Build();
  Pause();
  ASSERT_TRUE(Tap("LevelsClicked"));
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(world.sceneName(), "LevelSelection");
  EXPECT_EQ(Constansts::SceneToLoad.value_or("null"), "null");
}

TEST_F(PauseMenu, WorksWithoutMusicOrAmbience) {
  Build(false);
  Pause();
  ASSERT_TRUE(Tap("MfxClicked"));
  ASSERT_TRUE(Tap("MfxClicked"));
  ASSERT_TRUE(Tap("ResumeClicked"));
  Seconds(0.8);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
