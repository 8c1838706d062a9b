/*
 * Runs the first network's adapter in a headless world, both through the coordinator and by direct
 * calls. Each test starts with `Make`, which builds the ads object and lets the first loads be
 * answered, then acts and reads three things: the overlay, the recorded loads and the log. Loads
 * and log lines pile up over a test, so a test notes the load count before the call it judges, or
 * clears the log first.
 */
#include <string>

#include "tests/game/AdsGameFixture.h"

namespace {

TEST_F(AdsScene, FirstNetworkStartsWithBannerOneOnTopAndTheSquareHiddenAndItsAdsLoaded) {
  Make();
  // Two lines, one for each banner slot: both views load at the start, though only slot 1 stays on
  // screen.
  EXPECT_EQ(LogCount("Banner view loaded an ad with response : stand-in response"), 2);
  EXPECT_TRUE(world.log.Contains("Interstitial ad loaded with response : "));
  EXPECT_TRUE(world.log.Contains("Rewarded ad loaded with response : "));
  EXPECT_TRUE(world.log.Contains("Banner view recorded an impression."));
  EXPECT_TRUE(world.log.Contains("Banner view paid 1200 USD."));
  EXPECT_TRUE(Shown("TopBanner"));
  EXPECT_FALSE(Shown("TopLeftBanner"));
  EXPECT_TRUE(admob->IsInterLoaded());
  EXPECT_TRUE(admob->IsVideoAdLoaded());

  admob->ShowBanner(2);
  EXPECT_TRUE(Shown("TopLeftBanner"));
  admob->HideBanner(1);
  EXPECT_FALSE(Shown("TopBanner"));
  admob->ShowBanner(7);  // any other number is slot 2
  admob->HideBanner(7);
  EXPECT_FALSE(Shown("TopLeftBanner"));
  admob->ShowBanner();
  EXPECT_TRUE(Shown("TopBanner"));
  admob->DestroyBanner();
  EXPECT_FALSE(Shown("TopBanner"));
  admob->ShowBanner(1);  // a destroyed view shows nothing more
  EXPECT_FALSE(Shown("TopBanner"));
}

TEST_F(AdsScene, AHeldInterstitialThatCannotBeShownIsReplacedAndTheLogSaysSo) {
  Make();
  ASSERT_TRUE(admob->IsInterLoaded());
  runtime.settings.first.adLifetime = 1;  // the held ad grows too old
  Seconds(1);
  ASSERT_FALSE(admob->IsInterLoaded());
  // Taken after the ad has gone stale. The coordinator's call must leave this number as it is,
  // while the adapter's own call adds exactly one load and shows nothing.
  const int loads = Loads(AdNetwork::First, "interstitial");
  ads->ShowAdmobInterstitial();  // the coordinator only shows a showable one
  EXPECT_EQ(Loads(AdNetwork::First, "interstitial"), loads);
  admob->ShowInterstitial();
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(Loads(AdNetwork::First, "interstitial"), loads + 1);
  EXPECT_TRUE(world.log.Contains("Interstitial is not ready yet."));

  // With nothing held at all (the new one has not arrived), nothing happens.
  world.log.Clear();
  admob->ShowInterstitial();
  EXPECT_EQ(Loads(AdNetwork::First, "interstitial"), loads + 1);
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(AdsScene, ClosingAnInterstitialAsksForTheNextBeforeTheCloseIsLogged) {
  Make();
  ads->ShowAdmobInterstitial();
  ASSERT_TRUE(overlay.showing());
  EXPECT_TRUE(world.log.Contains("Interstitial ad full screen content opened."));
  EXPECT_TRUE(world.log.Contains("Interstitial ad recorded an impression."));
  EXPECT_TRUE(world.log.Contains("Interstitial ad paid 8000 USD."));
  Seconds(AdOverlay::kCloseAfter);
  Tap("AdClicked");
  EXPECT_TRUE(world.log.Contains("Interstitial ad was clicked."));
  Tap("CloseAdClicked");
  const long closed = LogIndex("Interstitial ad full screen content closed.");
  ASSERT_GE(closed, 0);
  const auto& last = runtime.loads().back();
  EXPECT_EQ(last.kind, "interstitial");
  // Equal passes as well as lower: a load asked for when the log held N lines comes before the
  // line whose index is N.
  EXPECT_LE(static_cast<long>(last.logLine), closed);
  Seconds(1);
  EXPECT_TRUE(admob->IsInterLoaded());
}

TEST_F(AdsScene, ARewardReportedTwiceBySdkIsGrantedOnce) {
  Make();
  runtime.settings.first.repeatRewardCallback = true;
  ads->ShowRewardedVideoAd(caller, "GiveReward");  // count 0: the first network
  ASSERT_EQ(overlay.showingNetwork(), AdNetwork::First);
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_EQ(caller->rewards, 1);
  // `LogCount` matches parts of a line, so "Rewarded" also counts each "Rewarded ad" line. If four
  // lines hold "Rewarded ad", five must hold "Rewarded"; a second grant would make it six.
  EXPECT_EQ(LogCount("Rewarded"), LogCount("Rewarded ad") + 1);  // one "Rewarded" alone
  EXPECT_TRUE(world.log.Contains("Rewarded ad full screen content closed."));
}

TEST_F(AdsScene, ARewardedVideoWithNoneReadyShowsAndAsksNothing) {
  Make(0, 0);
  EXPECT_TRUE(world.log.Contains("Rewarded ad failed to load an ad with error : No fill."));
  world.log.Clear();
  const int loads = Loads(AdNetwork::First, "rewarded");
  bool ran = false;
  admob->ShowVideoAd([&] { ran = true; });
  // Waits the full length of a video, so that a reward handed out late would still set `ran`.
  Seconds(AdOverlay::kRewardedLength);
  EXPECT_FALSE(overlay.showing());
  EXPECT_FALSE(ran);
  EXPECT_EQ(Loads(AdNetwork::First, "rewarded"), loads);
  EXPECT_TRUE(world.log.lines().empty());

  admob->ShowRewardedVideo();  // the other way in asks for one and says so
  EXPECT_EQ(Loads(AdNetwork::First, "rewarded"), loads + 1);
  EXPECT_TRUE(world.log.Contains("Reward based video ad is not ready yet."));
}

}  // namespace
