/*
 * Visits the loading screen and checks which banner it shows, which turn it stores, and when and
 * where it goes next. Each load of the registered scene builds a new canvas from the fixture's
 * pictures and links, so a test changes those before its visit. The target scene travels in static
 * state, which the screen reads at the end of its two-second wait. The last test covers the boot
 * screen, which goes to the main menu on its own.
 */
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "Scripts/LoadingScript.h"
#include "Scripts/MainLoadingScene.h"
#include "platform/render/Texture2D.h"
#include "tests/game/MenuFixture.h"

namespace {

// Records the frame in which its object was switched off (not merely removed with its scene).
// Records the frame its object was switched off in, into the test's own variable: the recorder
// goes with the scene.
class HideRecorder : public Component {
 public:
  // Must be set before the object is switched off, since OnDisable reads through it; it starts at
  // a negative value, meaning not yet hidden.
  int* frame = nullptr;
  void OnDisable() override {
    // The negative test keeps the first frame recorded. activeSelf is false when the object itself
    // was switched off, which tells that apart from a removal with the scene.
    if (*frame < 0 && !gameObject().activeSelf()) *frame = world().time.frameCount;
  }
};

// The loading screen as its scene lays it out: the banner and its pictures, one per link.
struct LoadingScreen : MenuFixture {
  std::vector<Sprite> pictures = std::vector<Sprite>(3);
  std::vector<std::string> links = {"com.example.one", "com.example.two", "com.example.three"};
  Image* banner = nullptr;
  LoadingScript* loading = nullptr;

  LoadingScreen() {
    // The builder runs at each load and reads the members then, so links changed after
    // construction still take effect. It also reassigns banner and loading, which refer to the
    // latest visit.
    world.RegisterScene("LoadingScene", [this](World&) {
      GameObject* canvas = Object("Canvas");
      canvas->AddComponent<Canvas>();
      banner = Panel("Banner", canvas, {0, -200}, {600, 120})->GetComponent<Image>();
      loading = canvas->AddComponent<LoadingScript>();
      loading->banner = banner;
      for (const Sprite& s : pictures) loading->bannerSprites.push_back(&s);
      loading->links = links;
    });
  }
  // One visit from the main menu to `target`; the banner's picture index as shown.
  int Visit(const std::string& target = "SelectionScene") {
    world.LoadSceneNow("MainMenu");
    Constansts::SceneToLoad = target;
    world.LoadSceneNow("LoadingScene");
    Frames(1);
    // Pictures are told apart by address; -1 means that the banner shows none of them.
    for (size_t i = 0; i < pictures.size(); ++i)
      if (banner->sprite == &pictures[i]) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(LoadingScreen, BannersTakeTurnsAndTheTurnIsStored) {
  std::vector<int> shown, stored;
  for (int visit = 0; visit < 5; ++visit) {
    shown.push_back(Visit());
    stored.push_back(prefs.GetInt(PrefKeys::LoadingBanner, -1));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
  // The stored value is the next turn, not the one on show: showing 0 stores 1, and showing 2
  // wraps round to 0.
  EXPECT_EQ(stored, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST_F(LoadingScreen, OneLinkShowsTheSameBannerEveryTime) {
  // Three pictures remain but there is one link, so the turn has to wrap at the shorter list:
  // after 0 comes 0 again.
  links = {"com.example.one"};
  for (int visit = 0; visit < 3; ++visit) {
    EXPECT_EQ(Visit(), 0);
    EXPECT_EQ(prefs.GetInt(PrefKeys::LoadingBanner, -1), 0);
  }
}

TEST_F(LoadingScreen, StoredTurnOutsideTheListsStartsAgainAtTheFirstBanner) {
  // 3 is the first index past the three entries, 17 is far past them and -2 lies below. Each shows
  // banner 0 and stores 1 as the next turn.
  for (int stored : {3, 17, -2}) {
    SCOPED_TRACE(stored);
    prefs.SetInt(PrefKeys::LoadingBanner, stored);
    EXPECT_EQ(Visit(), 0);
    EXPECT_EQ(prefs.GetInt(PrefKeys::LoadingBanner, -1), 1);
  }
}

TEST_F(LoadingScreen, TargetLoadsAfterTwoSecondsWithTheBannerHiddenInThatFrame) {
  Visit("LevelSelection");
  int hiddenAt = -1;
  banner->gameObject().AddComponent<HideRecorder>()->frame = &hiddenAt;
  int loadFrame = -1;
  world.sceneLoaded.AddListener([&](const std::string&) { loadFrame = world.time.frameCount; });
  Seconds(1.95);
  EXPECT_EQ(world.sceneName(), "LoadingScene");
  EXPECT_EQ(hiddenAt, -1);
  EXPECT_TRUE(LoadsWithin("LevelSelection", 0.1));
  EXPECT_EQ(hiddenAt, loadFrame);  // switched off, not only removed with the scene
  EXPECT_EQ(Constansts::SceneToLoad, "LevelSelection");  // never cleared
}

TEST_F(LoadingScreen, TargetIsReadWhenTheWaitEnds) {
  Visit("SelectionScene");
  Seconds(1);
  // Changed halfway through the wait, so a target remembered when the screen opened would lead to
  // the wrong scene.
  Constansts::SceneToLoad = "Level";
  EXPECT_TRUE(LoadsWithin("Level", 1.2));
}

TEST_F(LoadingScreen, BannerOpensTheStorePageOfTheTitleOnShowAndTheLoadGoesOn) {
  Visit();
  // The second visit shows index 1, so the link opened must be the second one, which proves that
  // picture and link share an index.
  Visit();  // banner 1
  ASSERT_TRUE(loading->Call("BannerClicked"));
  EXPECT_EQ(world.application.openedUrls,
            std::vector<std::string>{"market://details?id=com.example.two"});
  EXPECT_TRUE(LoadsWithin("SelectionScene", 2.1));
}

TEST_F(LoadingScreen, NoSceneNamedFallsBackToTheMainMenu) {
  Visit();
  Constansts::SceneToLoad.reset();
  EXPECT_TRUE(LoadsWithin("MainMenu", 2.1));
  EXPECT_TRUE(world.log.Contains("no scene to load"));
}

TEST_F(MenuFixture, BootSetsTheDisplayAndOpensTheMainMenuDirectlyAfterThreeSeconds) {
  // Starts from a different rate, so that finding 60 afterwards proves the boot screen set it.
  world.time.targetFrameRate = 30;
  world.Build([&] { Object("Boot")->AddComponent<MainLoadingScene>(); });
  Frames(1);
  EXPECT_EQ(world.time.targetFrameRate, 60);
  EXPECT_TRUE(world.application.neverSleep);
  EXPECT_TRUE(world.application.autoRotate);
  Seconds(2.9);
  EXPECT_EQ(world.sceneName(), "");
  EXPECT_TRUE(LoadsWithin("MainMenu", 0.2));
  // Still empty because boot loads the menu directly instead of naming a target for the loading
  // screen.
  EXPECT_FALSE(Constansts::SceneToLoad.has_value());
}

}  // namespace
