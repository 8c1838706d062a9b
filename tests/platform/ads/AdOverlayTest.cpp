/*
 * Drives full-screen ads and banners through a headless world and checks them as a player would
 * meet them, by finding and tapping buttons. Ad callbacks append to one shared event list, so a
 * test compares both what happened and in which order. Time moves only when a test runs frames,
 * which is why a check that needs a layout, a countdown or a loaded banner comes after some
 * frames. The fixture's canvas holds a real game button, which shows whether the ad blocks the
 * game and gives it back.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/ads/BannerView.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace {

// A game button under the panel, to see that the ad covers the game.
class GameButton : public Component {
 public:
  int clicks = 0;
  void PlayClicked() { ++clicks; }
  // The string in this table is the name by which the listener is bound and by which CanTap and
  // Tap look for the button, so the three must stay the same.
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("PlayClicked", &GameButton::PlayClicked)};
    return table;
  }
};

struct AdOverlayTest : AdsFixture {
  std::vector<std::string> events;
  GameButton* game = nullptr;

  AdOverlayTest() {
    world.Build([&] {
      GameObject* canvas = world.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      GameObject* button = world.CreateObject("Play", &canvas->transform());
      button->AddComponent<RectTransform>()->sizeDelta = {200, 80};
      button->AddComponent<Image>();
      game = button->AddComponent<GameButton>();
      button->AddComponent<Button>()->onClick.AddListener(game, "PlayClicked");
    });
  }
  // Returns what Show returns, so a refused ad gives false. The callbacks capture this and write
  // to the fixture's event list.
  bool ShowAd(bool rewarded) {
    AdOverlay::FullScreenAd ad;
    ad.rewarded = rewarded;
    ad.onReward = [this] { events.push_back("reward"); };
    ad.onClicked = [this] { events.push_back("clicked"); };
    // Writes down the time scale at the moment of the callback, which proves the game's value is
    // back before onClosed runs. std::to_string prints six decimals, hence "1.000000" in the
    // expected events.
    ad.onClosed = [this] {
      events.push_back("closed at scale " + std::to_string(world.time.timeScale));
    };
    return overlay.Show(std::move(ad));
  }
  std::string Countdown() { return FindText(world, "AdCountdown")->text; }
};

TEST_F(AdOverlayTest, AnInterstitialCoversTheGameAndCanBeClosedAfterItsCountdown) {
  // Both passes share one world, so each has to leave no ad showing, no key held and the click
  // count at zero.
  for (Vector2 screen : {Vector2{1280, 720}, Vector2{2400, 1080}}) {
    SCOPED_TRACE(screen.x);
    world.screen.size = screen;
    events.clear();
    ASSERT_TRUE(ShowAd(false));
    EXPECT_FALSE(ShowAd(true));  // one ad at a time
    Frames(1);
    EXPECT_EQ(FindText(world, "AdTitle")->text, "Advertisement");
    EXPECT_EQ(Countdown(), "5");
    EXPECT_FALSE(CanTap("PlayClicked"));  // the panel is over the game's button
    EXPECT_FALSE(CanTap("CloseAdClicked"));
    Input& input = world.Get<Input>();  // and it takes the keys: the back key is not the game's
    input.QueueKeyDown("escape");
    Frames(1);
    EXPECT_FALSE(input.GetKeyDown("escape"));
    // Released here so that the press after the ad has closed counts as a new key-down.
    input.QueueKeyUp("escape");
    // 4.5 s is 270 frames, 272 with the two single ones before, or about 4.53 s. Less than one
    // second is left and the text still reads "1", so the countdown rounds up. The 30 frames that
    // follow take it past 5 s.
    Seconds(4.5);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_FALSE(CanTap("CloseAdClicked"));
    Seconds(0.5);
    EXPECT_EQ(Countdown(), "");
    ASSERT_TRUE(Tap("AdClicked"));  // the panel itself: a click on the ad
    ASSERT_TRUE(Tap("CloseAdClicked"));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed at scale 1.000000"}));
    EXPECT_FALSE(overlay.showing());
    input.QueueKeyDown("escape");
    Frames(1);
    EXPECT_TRUE(input.GetKeyDown("escape"));
    input.QueueKeyUp("escape");
    EXPECT_TRUE(Tap("PlayClicked"));
    EXPECT_EQ(game->clicks, 1);
    game->clicks = 0;
  }
}

TEST_F(AdOverlayTest, ARewardedVideoGrantsOnlyWhenWatchedToTheEnd) {
  ASSERT_TRUE(ShowAd(true));
  Frames(1);
  EXPECT_EQ(FindText(world, "AdKind")->text, "Rewarded video");
  EXPECT_EQ(Countdown(), "Reward in 10");
  // The close button already works at 5 s, while the reward needs 10 s, so an early close is
  // possible and must leave the event list without a reward.
  Seconds(5);
  ASSERT_TRUE(Tap("CloseAdClicked"));  // closed after 5 s of 10: nothing earned
  EXPECT_EQ(events, (std::vector<std::string>{"closed at scale 1.000000"}));

  events.clear();
  ASSERT_TRUE(ShowAd(true));
  Seconds(10);
  EXPECT_EQ(events, (std::vector<std::string>{"reward"}));
  EXPECT_EQ(Countdown(), "Reward earned");
  Seconds(3);  // watched on: still one reward
  ASSERT_TRUE(Tap("CloseAdClicked"));
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed at scale 1.000000"}));
}

TEST_F(AdOverlayTest, TimeScaleAndAudioPauseAreHeldAndRestoredAsTheyWere) {
  struct Case {
    float scale;
    bool paused;
    const char* what;
  };
  // The scale 0.00005 is neither 0 nor 1, so a restore that merely set the usual running or
  // stopped value would fail. Audio starts paused in that case and must still be paused
  // afterwards.
  for (Case c : {Case{1, false, "playing"}, Case{0.00005f, true, "paused by the game"},
                 Case{0.5f, false, "slowed"}}) {
    SCOPED_TRACE(c.what);
    world.time.timeScale = c.scale;
    audio.SetPaused(c.paused);
    ASSERT_TRUE(ShowAd(false));
    Frames(1);
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_TRUE(audio.paused());
    // The time scale is 0 during these frames, yet the close button becomes usable, so the ad's
    // countdown must not depend on scaled time.
    Seconds(5);
    ASSERT_TRUE(Tap("CloseAdClicked"));
    EXPECT_EQ(world.time.timeScale, c.scale);
    EXPECT_EQ(audio.paused(), c.paused);
  }

  // A reward that resumes the game while the ad is up: the game's own values are kept.
  world.time.timeScale = 0.00005f;
  audio.SetPaused(true);
  AdOverlay::FullScreenAd ad;
  ad.rewarded = true;
  // Overwrites both values while the ad holds them. On closing, the 1 and the unpaused audio must
  // win over the 0.00005 and the pause that were in force when the ad was shown.
  ad.onReward = [&] {
    world.time.timeScale = 1;
    audio.SetPaused(false);
  };
  ASSERT_TRUE(overlay.Show(std::move(ad)));
  Seconds(10);
  ASSERT_TRUE(Tap("CloseAdClicked"));
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_FALSE(audio.paused());
}

TEST_F(AdOverlayTest, APanelDestroyedWhileShowingEndsTheAdAndComesBackForTheNext) {
  world.time.timeScale = 0.5f;
  ASSERT_TRUE(ShowAd(false));
  Frames(1);
  // Takes the panel away from under the overlay, without its close button. The ad must still end
  // in full: not showing, scale back at 0.5 and exactly one closed event.
  world.Destroy(world.Find("AdScreen"));
  Frames(2);
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(world.time.timeScale, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"closed at scale 0.500000"}));
  ASSERT_TRUE(ShowAd(false));
  Frames(1);
  EXPECT_NE(world.Find("Advertisement"), nullptr);
}

TEST_F(AdOverlayTest, BannersSitAtTheTopOrTopLeftWhileShownAndCatchTheirOwnTaps) {
  world.screen.size = {2400, 1080};  // 1.5 pixels per canvas unit
  // With no latency the load finishes within the single frame run below.
  runtime.settings.first.latency = 0;
  auto top = BannerView::Create(world, "unit-1", AdSize::Banner(), AdPosition::Top);
  auto square = BannerView::Create(world, "unit-2", AdSize{300, 300}, AdPosition::TopLeft);
  int clicks = 0;
  top->onClicked.AddListener([&] { ++clicks; });
  top->LoadAd({});
  square->LoadAd({});
  EXPECT_FALSE(top->visible());  // not before it has loaded
  Frames(1);
  ASSERT_TRUE(top->visible() && square->visible());

  auto corners = [&](const char* name) {
    return world.Find(name)->GetComponent<RectTransform>()->GetScreenCorners();
  };
  // At 1.5 pixels per unit the 480 pixels are 320 units. Centred on 2400 the edges lie at 960 and
  // 1440, whose sum is 2400. The square's 300 units become 450 pixels.
  auto t = corners("TopBanner");  // lower-left, lower-right, upper-right, upper-left
  EXPECT_FLOAT_EQ(t[3].y, 1080);
  EXPECT_FLOAT_EQ(t[2].x - t[3].x, 480);
  EXPECT_FLOAT_EQ(t[3].x + t[2].x, 2400);  // centred
  auto s = corners("TopLeftBanner");
  EXPECT_FLOAT_EQ(s[3].x, 0);
  EXPECT_FLOAT_EQ(s[3].y, 1080);
  EXPECT_FLOAT_EQ(s[2].x, 450);

  square->Hide();
  EXPECT_EQ(world.Find("TopLeftBanner"), nullptr);
  // The square is hidden by now, so the top banner is the one left to take this tap.
  ASSERT_TRUE(Tap("BannerClicked"));
  EXPECT_EQ(clicks, 1);
  top->Destroy();
  top->Show();  // a destroyed view stays off the screen
  EXPECT_FALSE(top->visible());
  square.reset();  // dropping the handle takes the view away
  Frames(2);
  int tops = 0, squares = 0;
  // Counts objects with VisitAll because Find gave null for a hidden banner above and so could not
  // tell hidden from gone.
  world.VisitAll([&](GameObject& o) {
    tops += o.name == "TopBanner";
    squares += o.name == "TopLeftBanner";
    return true;
  });
  EXPECT_EQ(squares, 0);
  EXPECT_EQ(tops, 1);  // the destroyed view's object stays, hidden, while its handle lives
}

}  // namespace
