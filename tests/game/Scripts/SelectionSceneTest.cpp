/*
 * Tests two menu screens, the whale selection and the mode selection, by calling their handlers
 * and reading back preferences, labels, active objects and the next scene. Coins, unlocked whales
 * and the chosen whale live in the preferences, while the level number, the ad counter and the
 * scene to load are shared statics in Constansts. Tests that need stored values set them before
 * Build, because the selection screen reads them as it sets itself up. A change of screen goes
 * through LoadingScene, with SceneToLoad naming the destination behind it.
 */
#include <climits>
#include <string>

#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "Scripts/ModeSelectionScript.h"
#include "Scripts/SelectionScene.h"
#include "Scripts/Sfx.h"
#include "tests/game/MenuFixture.h"

namespace {

// The whale selection as its scene lays it out: three entries (button, unlocked view with its
// marker, locked view with the unlock button), the two dialogs, the pop-up, the coin label and
// the sound manager.
struct WhaleSelection : MenuFixture {
  SelectionScene* selection = nullptr;
  GameObject *entries = nullptr, *video = nullptr, *unlock = nullptr, *popup = nullptr;
  Text* coins = nullptr;

  void Build() {
    world.Build([&] {
      GameObject* canvas = CanvasObject();
      entries = Object("Whales", canvas);
      selection = canvas->AddComponent<SelectionScene>();
      for (int i = 0; i < 3; ++i) {
        Button* b = MakeButton("Whale" + std::to_string(i), entries, {-300.0f + 300 * i, 0},
                               {250, 200}, selection, "SelectWhale");
        // The listener from MakeButton is given no index, so it is replaced by one that passes the
        // entry's number to SelectWhale.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(selection, "SelectWhale", i);
        // Child order matters: Unlocked and Marked below find the unlocked view as child 0 and the
        // locked view as child 1, so the two must be created in this order.
        GameObject* unlocked = Object("Unlocked", &b->gameObject());
        Object("Selected", unlocked, false);
        GameObject* locked = Object("Locked", &b->gameObject());
        // The scene itself shows the first whale as free and the others as locked; entries bought
        // earlier have to be opened by the script from the stored values.
        if (i == 0) {
          locked->SetActive(false);
        } else {
          unlocked->SetActive(false);
          b->SetEnabled(false);
        }
      }
      video = Object("WatchVideoDialog", canvas, false);
      unlock = Object("UnlockDialog", canvas, false);
      popup = Object("SharkUnlocked", canvas, false);
      coins = Label("Coins", canvas);
      GameObject* sound = Object("Sfx");
      Source(sound);
      auto* sfx = sound->AddComponent<Sfx>();
      sfx->buttonSound = Clip("Click");
      sfx->playBgMusic = false;
      selection->whales = &entries->transform();
      selection->sharkUnlocked = popup;
      selection->coins = coins;
      selection->watchVideoDialog = video;
      selection->unlockDialog = unlock;
      selection->unlockSound = Clip("Unlock");
      selection->rewardSound = Clip("Reward");
      selection->sfx = sfx;
    });
    // One frame lets the components set themselves up, so tests can read the labels and entries
    // straight after Build.
    Frames(1);
  }
  GameObject* EntryOf(int i) { return &entries->transform().GetChild(i)->gameObject(); }
  // An entry counts as unlocked when its button, its unlocked view and its locked view all agree,
  // so a half-switched entry fails the check.
  bool Unlocked(int i) {
    GameObject* e = EntryOf(i);
    return e->GetComponent<Button>()->enabled() &&
           e->transform().GetChild(0)->gameObject().activeSelf() &&
           !e->transform().GetChild(1)->gameObject().activeSelf();
  }
  bool Marked(int i) {
    return EntryOf(i)->transform().GetChild(0)->GetChild(0)->gameObject().activeSelf();
  }
};

TEST_F(WhaleSelection, EmptyStoreOffersTheFreeWhaleOnly) {
  Build();
  // The stored keys count from 1 and the entries from 0: key 1 belongs to entry 0. The value is
  // there although the store began empty, so the screen wrote it.
  EXPECT_EQ(prefs.GetInt(PrefKeys::WhaleUnlocked(1), 0), 1);
  EXPECT_TRUE(Unlocked(0));
  EXPECT_FALSE(Unlocked(1));
  EXPECT_FALSE(Unlocked(2));
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(coins->text, "0");
  EXPECT_EQ(selection->price(1), 1940);
  EXPECT_EQ(selection->price(2), 2800);
}

TEST_F(WhaleSelection, TheUnlockButtonWeighsTheBalanceAgainstThePrice) {
  struct Case {
    int balance, whale;
    bool confirm;
  };
  // Each price is tried one coin short and exactly met: 1939 against 1940 offers the video, 1940
  // opens the confirmation.
  for (Case c :
       {Case{1939, 1, false}, Case{1940, 1, true}, Case{2799, 2, false}, Case{2800, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.balance << " coins, whale " << c.whale);
    ClearScene();
    prefs.SetInt(PrefKeys::Coins, c.balance);
    Build();
    selection->UnlockSharkClicked(c.whale);
    EXPECT_EQ(unlock->activeSelf(), c.confirm);
    EXPECT_EQ(video->activeSelf(), !c.confirm);
  }
}

TEST_F(WhaleSelection, BuyingAWhaleSpendsItsPriceAndSelectsIt) {
  // Exactly the price of whale 2, so the purchase must go through and leave 2800 - 2800 = 0 coins.
  prefs.SetInt(PrefKeys::Coins, 2800);
  Build();
  EXPECT_EQ(coins->text, "2,800");
  selection->UnlockSharkClicked(2);
  ASSERT_TRUE(unlock->activeSelf());
  selection->UnlockShark();
  EXPECT_FALSE(unlock->activeSelf());
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, -1), 0);
  EXPECT_EQ(coins->text, "0");
  EXPECT_EQ(prefs.GetInt(PrefKeys::WhaleUnlocked(3), 0), 1);
  EXPECT_TRUE(Unlocked(2));
  EXPECT_TRUE(Marked(2));
  EXPECT_FALSE(Marked(0));
  EXPECT_EQ(PlayCount("Unlock"), 1);

  // The pop-up swells in, then shrinks away and stays on at no size.
  EXPECT_TRUE(popup->activeSelf());
  Seconds(0.4);
  EXPECT_NEAR(popup->transform().localScale.x, 1, 1e-5);
  Seconds(1);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_NEAR(popup->transform().localScale.x, 0, 1e-5);

  // The bought whale can be left and picked again without leaving the screen.
  selection->SelectWhale(0);
  selection->SelectWhale(2);
  EXPECT_TRUE(Marked(2));
  EXPECT_FALSE(Marked(0));
}

// Each network here reports the reward twice, as real SDKs have been seen to; a balance near the
// largest int stays there instead of wrapping into a debt.
TEST_F(WhaleSelection, AWatchedVideoPaysAHundredCoinsOnceWhicheverNetworkShowsIt) {
  // The ad networks are set up, and told to repeat their reward, before the screen is built and a
  // video is asked for.
  Ads();
  runtime.settings.first.repeatRewardCallback = true;
  runtime.settings.mediation.repeatRewardCallback = true;
  Build();
  struct Case {
    int adCount;
    AdNetwork network;
    int before, after;
    const char* shown;
  };
  for (Case c :
       {Case{0, AdNetwork::First, 50, 150, "150"}, Case{1, AdNetwork::Mediation, 50, 150, "150"},
        Case{1, AdNetwork::Mediation, INT_MAX - 50, INT_MAX, "2,147,483,647"}}) {
    SCOPED_TRACE(c.before);
    prefs.SetInt(PrefKeys::Coins, c.before);
    Constansts::adCount = c.adCount;
    // Empties the sound log, so that the single Reward expected below is counted for this case
    // alone.
    world.Get<AudioSystem>().ClearPlayed();
    selection->FreeCoinsClicked();
    EXPECT_TRUE(video->activeSelf());
    selection->WatchVideoClicked();
    EXPECT_FALSE(video->activeSelf());
    ASSERT_TRUE(overlay.showing());
    EXPECT_EQ(overlay.showingNetwork(), c.network);
    // Closing after the full rewarded length is what earns the coins; the next test closes sooner
    // and gets nothing.
    CloseAd(AdOverlay::kRewardedLength);
    EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), c.after);
    EXPECT_EQ(coins->text, c.shown);
    EXPECT_EQ(PlayCount("Reward"), 1);
    Seconds(1);  // the network loads its next video
  }
}

TEST_F(WhaleSelection, AVideoClosedEarlyOrEndingAfterTheScreenHasGonePaysNothing) {
  Ads();
  Build();
  selection->WatchVideoClicked();
  CloseAd();  // before the end
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), 0);
  Seconds(1);  // the network loads its next video
  selection->WatchVideoClicked();
  ASSERT_TRUE(overlay.showing());
  // Destroyed while the video is still showing, so the reward arrives when there is no selection
  // screen left to pay it out.
  world.Destroy(&selection->gameObject());  // the screen goes; the coordinator stays
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_EQ(prefs.GetInt(PrefKeys::Coins, 0), 0);
}

TEST_F(WhaleSelection, PlayKeepsTheShownWhaleAndPicksTheNextScreenByMode) {
  struct Case {
    int levelNum;
    const char* next;
  };
  // Level number 1 leads to the level list, while 11, the number that free mode sets, goes
  // straight into the level.
  for (Case c : {Case{1, "LevelSelection"}, Case{11, "Level"}}) {
    SCOPED_TRACE(c.levelNum);
    ClearScene();
    // Key 2 is entry 1; it has to be stored before Build for SelectWhale(1) below to pick an
    // unlocked whale.
    prefs.SetInt(PrefKeys::WhaleUnlocked(2), 1);
    Build();
    Constansts::levelNum = c.levelNum;
    selection->SelectWhale(1);
    selection->PlayClicked();
    // The chosen whale is stored by its entry index, counted from 0, unlike the unlock keys.
    EXPECT_EQ(prefs.GetInt(PrefKeys::Whale, -1), 1);
    EXPECT_EQ(Constansts::selectedWhale, 1);
    EXPECT_EQ(Constansts::SceneToLoad, c.next);
    // SceneToLoad is set within the call, but the loading scene is checked after the next frame.
    Frames(1);
    EXPECT_EQ(world.sceneName(), "LoadingScene");
  }
}

TEST_F(WhaleSelection, BackAndTheBackKeyLeaveWithoutKeepingANewSelection) {
  prefs.SetInt(PrefKeys::WhaleUnlocked(2), 1);
  prefs.SetInt(PrefKeys::Whale, 1);
  Build();
  EXPECT_TRUE(Marked(1));  // opens on the whale last played with
  // Moves the choice to entry 0 without storing it; the preference must still read 1 after
  // leaving.
  selection->SelectWhale(0);
  PressKey("escape");
  EXPECT_EQ(world.sceneName(), "LoadingScene");
  EXPECT_EQ(Constansts::SceneToLoad, "MainMenu");
  EXPECT_EQ(prefs.GetInt(PrefKeys::Whale, -1), 1);
  EXPECT_EQ(PlayCount("Click"), 0);
}

// The mode selection: a choice of mode sets the level number and goes to the whale selection;
// back goes to the main menu; both through the loading screen.
struct ModeSelection : MenuFixture {
  ModeSelectionScript* modes = nullptr;
  void Build() {
    world.Build([&] {
      GameObject* screen = Object("ModeSelection");
      Source(screen);
      auto* sfx = screen->AddComponent<Sfx>();
      sfx->buttonSound = Clip("Click");
      sfx->playBgMusic = false;
      modes = screen->AddComponent<ModeSelectionScript>();
      modes->sfx = sfx;
      modes->bannerPackage = "com.example.promoted";
    });
    Frames(1);
  }
};

TEST_F(ModeSelection, EachChoiceSetsTheLevelNumberAndGoesOnToTheWhales) {
  struct Case {
    const char* handler;
    int levelNum;
  };
  for (Case c : {Case{"ChallengesClicked", 1}, Case{"FreeModeClicked", 11}}) {
    SCOPED_TRACE(c.handler);
    ClearScene();
    Ads();
    // The banner is up before the screen is built and gone afterwards, so it is the screen's own
    // set-up that hides it.
    EXPECT_TRUE(Shown("TopBanner"));
    Build();
    EXPECT_FALSE(Shown("TopBanner"));
    ASSERT_TRUE(modes->Call(c.handler));
    EXPECT_EQ(Constansts::levelNum, c.levelNum);
    EXPECT_EQ(Constansts::SceneToLoad, "SelectionScene");
    Frames(1);
    EXPECT_EQ(world.sceneName(), "LoadingScene");
  }
  // One click from each of the two cases: the sound log is not emptied between them.
  EXPECT_EQ(PlayCount("Click"), 2);
}

TEST_F(ModeSelection, BackButtonAndBackKeyReturnToTheMainMenuSilently) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    ClearScene();
    Build();
    if (key)
      PressKey("escape");
    else
      modes->BackClicked();
    Frames(1);
    EXPECT_EQ(Constansts::SceneToLoad, "MainMenu");
    EXPECT_EQ(world.sceneName(), "LoadingScene");
  }
  EXPECT_EQ(PlayCount("Click"), 0);
}

TEST_F(ModeSelection, BannerOpensThePromotedTitlesStorePage) {
  Build();
  modes->BannerAdClicked();
  EXPECT_EQ(world.application.openedUrls,
            std::vector<std::string>{"market://details?id=com.example.promoted"});
}

}  // namespace
