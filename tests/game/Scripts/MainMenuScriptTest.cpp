#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "Scripts/MainMenuScript.h"
#include "platform/render/Texture2D.h"
#include "tests/game/MenuFixture.h"

namespace {

// Stands in for the toggles' slide: records the named messages it is sent.
class SlideRecorder : public Component {
 public:
  int animateOuts = 0;
  void AnimateOut() { ++animateOuts; }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("AnimateOut", &SlideRecorder::AnimateOut)};
    return table;
  }
};

// The main menu as its scene lays it out: the panel below its place, the two toggles with their
// looks, the rate and exit dialogs and the click source. The scene "MainMenu" builds it, so the
// persistent objects of one opening are there for the next.
struct MainMenu : MenuFixture {
  MainMenuScript* menu = nullptr;
  GameObject *panel = nullptr, *rate = nullptr, *exit = nullptr;
  Image *sfxImage = nullptr, *mfxImage = nullptr;
  SlideRecorder *sfxSlide = nullptr, *mfxSlide = nullptr;
  Sprite sfxOn, sfxOff, mfxOn, mfxOff;

  MainMenu() {
    world.RegisterScene("MainMenu", [this](World&) {
      // A canvas of the scene's own: the fixture's would not outlive the scene.
      GameObject* canvas = Object("Canvas");
      canvas->AddComponent<Canvas>();
      panel = Panel("Menu", canvas, {0, -700}, {600, 400});
      GameObject* click = Object("ButtonSound");
      sfxImage = Panel("Sfx", panel, {-100, 0}, {80, 80})->GetComponent<Image>();
      mfxImage = Panel("Mfx", panel, {100, 0}, {80, 80})->GetComponent<Image>();
      sfxImage->sprite = &sfxOn;
      mfxImage->sprite = &mfxOn;
      sfxSlide = sfxImage->gameObject().AddComponent<SlideRecorder>();
      mfxSlide = mfxImage->gameObject().AddComponent<SlideRecorder>();
      rate = Object("RateDialog", nullptr, false);
      exit = Object("ExitDialog", nullptr, false);
      menu = panel->AddComponent<MainMenuScript>();
      menu->sfxBtn = sfxImage;
      menu->mfxBtn = mfxImage;
      menu->sfxEnabled = &sfxOn;
      menu->sfxDisabled = &sfxOff;
      menu->mfxEnabled = &mfxOn;
      menu->mfxDisabled = &mfxOff;
      menu->rateDialog = rate;
      menu->exitDialog = exit;
      menu->buttonSound = Source(click, Clip("Click"));
      menu->packageName = "com.example.whale";
      menu->moreAppsUrl = "https://example.com/more";
      menu->privacyPolicyUrl = "https://example.com/privacy";
      menu->socialPageUrl = "https://example.com/social";
    });
  }
  void Open() {
    world.LoadSceneNow("MainMenu");
    Frames(1);
  }
  // Launch (long enough for the first interstitial to load), then a trip to a level and back:
  // the state a level leaves behind.
  void OpenAfterGameplay() {
    Open();
    Seconds(1.5);
    Constansts::isFromGamePlay = true;
    world.LoadSceneNow("Level");
    Frames(1);
    Open();
  }
};

TEST_F(MainMenu, FirstLaunchMakesTheTwoPersistentObjectsAndAsksForNothing) {
  Open();
  ASSERT_EQ(adsMade, 1);
  EXPECT_EQ(musicMade, 1);
  AdsManager* ads = Ads();
  EXPECT_TRUE(ads->gameObject().persistent());
  EXPECT_TRUE(Music()->gameObject().persistent());
  EXPECT_EQ(Music()->gameObject().name, "Music");
  EXPECT_TRUE(Music()->isPlaying());
  Seconds(5);
  EXPECT_FALSE(overlay.showing());  // no interstitial
  EXPECT_FALSE(rate->activeSelf());
  EXPECT_EQ(prefs.GetInt(PrefKeys::FirstTime, 0), 1);
  EXPECT_EQ(prefs.GetInt(PrefKeys::CBAdCount, 0), 0);

  // The next opening finds both: nothing is made again.
  Open();
  EXPECT_EQ(adsMade, 1);
  EXPECT_EQ(musicMade, 1);
  EXPECT_EQ(Ads(), ads);
}

TEST_F(MainMenu, MusicLeftSwitchedOffByThePauseMenuComesBackInsteadOfASecondOne) {
  Open();
  GameObject* music = &Music()->gameObject();
  music->SetActive(false);  // the pause menu silences it; the player leaves the level from there
  Open();
  EXPECT_EQ(musicMade, 1);
  EXPECT_TRUE(music->activeSelf());
  EXPECT_EQ(&Music()->gameObject(), music);
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(MainMenu, PanelGlidesUpAfterASecond) {
  Open();
  Seconds(0.9);
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, -700);
  Seconds(0.3);
  EXPECT_GT(panel->transform().localPosition.y, -700);
  EXPECT_LT(panel->transform().localPosition.y, 0);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, 0);
}

TEST_F(MainMenu, ReturnFromGameplayShowsOneInterstitialAndRatesThreeSecondsAfterIt) {
  prefs.SetInt(PrefKeys::DidRate, 1);  // the menu asks again all the same
  prefs.SetInt(PrefKeys::CBAdCount, 4);
  OpenAfterGameplay();
  EXPECT_TRUE(overlay.showing());
  EXPECT_EQ(prefs.GetInt(PrefKeys::CBAdCount, 0), 5);
  EXPECT_FALSE(Constansts::isFromGamePlay);
  // The ad holds the game's time, so the three seconds count from its closing.
  CloseAd();
  EXPECT_FALSE(rate->activeSelf());
  Seconds(2.9);
  EXPECT_FALSE(rate->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(rate->activeSelf());
  EXPECT_FALSE(exit->activeSelf());

  // Opening once more without gameplay in between asks for nothing further.
  Open();
  Seconds(4);
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(prefs.GetInt(PrefKeys::CBAdCount, 0), 5);
  EXPECT_FALSE(rate->activeSelf());
}

TEST_F(MainMenu, BackKeyOpensTheExitDialogAndKeepsTheRateDialogAway) {
  OpenAfterGameplay();
  CloseAd();
  Seconds(1);
  PressKey("escape");
  EXPECT_TRUE(exit->activeSelf());
  Seconds(3);
  EXPECT_FALSE(rate->activeSelf());

  // With the rate dialog up, the back key closes it and opens the exit dialog.
  OpenAfterGameplay();
  CloseAd();
  Seconds(3.1);
  ASSERT_TRUE(rate->activeSelf());
  PressKey("escape");
  EXPECT_FALSE(rate->activeSelf());
  EXPECT_TRUE(exit->activeSelf());
}

TEST_F(MainMenu, MusicSwitchedOffAtLaunchIsMadeOnlyWhenSwitchedOn) {
  prefs.SetInt(PrefKeys::Mfx, 1);
  Open();
  EXPECT_EQ(musicMade, 0);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  EXPECT_EQ(sfxImage->sprite, &sfxOn);

  menu->MfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 0);
  EXPECT_EQ(mfxImage->sprite, &mfxOn);
  ASSERT_EQ(musicMade, 1);
  Frames(1);
  EXPECT_TRUE(Music()->isPlaying());

  menu->MfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Mfx, 0), 1);
  EXPECT_EQ(mfxImage->sprite, &mfxOff);
  ASSERT_NE(Music(), nullptr);  // stopped, not removed
  EXPECT_FALSE(Music()->isPlaying());

  menu->MfxClicked();  // on again: the same object plays
  EXPECT_EQ(musicMade, 1);
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(MainMenu, EffectsToggleClicksOnlyWhenSwitchingOn) {
  prefs.SetInt(PrefKeys::Sfx, 2);  // not a value the game writes: off, but shown as on
  Open();
  EXPECT_EQ(sfxImage->sprite, &sfxOn);
  menu->SfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 1);
  EXPECT_EQ(sfxImage->sprite, &sfxOff);
  EXPECT_EQ(PlayCount("Click"), 0);
  menu->SfxClicked();
  EXPECT_EQ(prefs.GetInt(PrefKeys::Sfx, 0), 0);
  EXPECT_EQ(sfxImage->sprite, &sfxOn);
  EXPECT_EQ(PlayCount("Click"), 1);
}

TEST_F(MainMenu, SettingsShowsTheTogglesOrSlidesThemAway) {
  Open();
  sfxImage->gameObject().SetActive(false);
  mfxImage->gameObject().SetActive(false);
  menu->SettingsClicked();
  EXPECT_TRUE(sfxImage->gameObject().activeSelf());
  EXPECT_TRUE(mfxImage->gameObject().activeSelf());
  EXPECT_EQ(mfxSlide->animateOuts, 0);
  menu->SettingsClicked();
  menu->SettingsClicked();  // still active while sliding: asked again, the slide ignores it
  EXPECT_EQ(mfxSlide->animateOuts, 2);
  EXPECT_EQ(sfxSlide->animateOuts, 2);
  EXPECT_EQ(PlayCount("Click"), 3);
}

TEST_F(MainMenu, LinkButtonsOpenTheirPages) {
  Open();
  struct Case {
    const char* handler;
    const char* url;
  };
  for (Case c : {Case{"RateUsClicked", "market://details?id=com.example.whale"},
                 Case{"MoreAppsClicked", "https://example.com/more"},
                 Case{"PPClicked", "https://example.com/privacy"},
                 Case{"FBLikedClicked", "https://example.com/social"}}) {
    SCOPED_TRACE(c.handler);
    ASSERT_TRUE(menu->Call(c.handler));
    EXPECT_EQ(world.application.openedUrls.back(), c.url);
  }
  EXPECT_EQ(prefs.GetInt(PrefKeys::DidRate, 0), 0);
  EXPECT_EQ(PlayCount("Click"), 4);
}

TEST_F(MainMenu, PlayGoesToTheModeSelectionThroughTheLoadingScreen) {
  Open();
  prefs.SetInt(PrefKeys::Sfx, 1);
  ASSERT_TRUE(menu->Call("PlayClicked"));
  EXPECT_TRUE(Constansts::isFromGamePlay);
  EXPECT_EQ(Constansts::SceneToLoad, "ModeSelectionScene");
  EXPECT_EQ(PlayCount("Click"), 0);
  Frames(1);
  EXPECT_EQ(world.sceneName(), "LoadingScene");
}

}  // namespace
