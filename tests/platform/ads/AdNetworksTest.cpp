/*
 * Checks two simulated ad networks by recording their callbacks in order while the test moves the
 * clock. The first hands out an ad object for a load, and that object carries its own events. The
 * second keeps its ads inside the SDK under a unit id and raises shared events that name the unit.
 * Both take about half a second to initialise or to answer a load, so tests wait 0.6 s before
 * using the result. A shown ad sits on the overlay until its close button is tapped.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAds.h"

namespace {

using Events = std::vector<std::string>;

struct FirstNetwork : AdsFixture {
  Events events;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewarded;
  std::string error;

  // The callback gets either an ad or an error. A null error clears the text, so a test can tell
  // success from a failure and from its own "unanswered" marker.
  void LoadInterstitial(const std::string& unit) {
    InterstitialAd::Load(world, unit, {},
                         [this](std::shared_ptr<InterstitialAd> ad, const AdError* e) {
                           interstitial = std::move(ad);
                           error = e ? e->GetMessage() : "";
                         });
  }
  // Must be called before Show, because the first events are raised inside that call.
  void Listen(FullScreenAd& ad) {
    ad.onFullScreenContentOpened.AddListener([this] { events.push_back("opened"); });
    ad.onImpressionRecorded.AddListener([this] { events.push_back("impression"); });
    ad.onPaid.AddListener([this](const AdValue& v) {
      events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    ad.onFullScreenContentClosed.AddListener([this] { events.push_back("closed"); });
    ad.onFullScreenContentFailed.AddListener(
        [this](const AdError& e) { events.push_back("failed: " + e.GetMessage()); });
  }
};

TEST_F(FirstNetwork, InitialisationAndMainThreadWorkComeInLaterFrames) {
  MobileAds& sdk = world.Get<MobileAds>();
  sdk.SetRaiseAdEventsOnMainThread(true);
  EXPECT_TRUE(sdk.raiseAdEventsOnMainThread());
  int ready = 0, ran = 0;
  sdk.Initialize([&](const InitializationStatus&) { ++ready; });
  // The work is queued, not run on the spot: the count is still 0 right after the call and 1 after
  // the next frame.
  sdk.RunOnMainThread([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
  // Checking at 0.45 s and again 0.1 s later pins the start-up time to about half a second from
  // both sides.
  Seconds(0.45);
  EXPECT_EQ(ready, 0);
  Seconds(0.1);
  EXPECT_EQ(ready, 1);
  sdk.Initialize([&](const InitializationStatus&) { ++ready; });  // already up: at once
  EXPECT_EQ(ready, 2);
}

TEST_F(FirstNetwork, ALoadIsAnsweredAfterTheLatencyFilledOrWithTheReason) {
  struct Case {
    const char* what;
    std::string unit;
    float fill;
    Reachability reach;
    std::string error;
  };
  const Case cases[] = {
      {"filled", "unit", 1, Reachability::ViaLocalAreaNetwork, ""},
      {"no fill", "unit", 0, Reachability::ViaCarrierDataNetwork, "No fill."},
      {"offline", "unit", 1, Reachability::NotReachable, "Network error: the device is offline."},
      {"no ad unit", "", 1, Reachability::ViaLocalAreaNetwork,
       "Invalid request: the ad unit id is empty."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime.settings.first.fillRate = c.fill;
    runtime.settings.reachability = c.reach;
    interstitial.reset();
    // Reset for each case, as is the ad, so that an answer left from the case before cannot pass
    // for a new one.
    error = "unanswered";
    LoadInterstitial(c.unit);
    // Refusals keep to the same latency as a filled load, so a caller never gets its answer inside
    // Load, even when the device is offline.
    Seconds(0.45);
    EXPECT_EQ(error, "unanswered");
    Seconds(0.1);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(interstitial != nullptr, c.error.empty());
    EXPECT_TRUE(!interstitial || interstitial->CanShowAd());
  }
  // All four requests are recorded, including those that were refused.
  ASSERT_EQ(runtime.loads().size(), 4u);
  EXPECT_EQ(runtime.loads()[0].kind, "interstitial");
}

TEST_F(FirstNetwork, AnInterstitialIsShownOnceThenItCanNoLongerBe) {
  LoadInterstitial("unit");
  Seconds(0.6);
  ASSERT_TRUE(interstitial);
  Listen(*interstitial);
  interstitial->Show();
  // These three arrive in this order before Show returns. The value is in millionths of the
  // currency unit, so 8000 is 0.008 USD.
  EXPECT_EQ(events, (Events{"opened", "impression", "paid 8000 USD"}));
  EXPECT_TRUE(overlay.showing());
  // The ad is used up as soon as it is on screen, not when it closes.
  EXPECT_FALSE(interstitial->CanShowAd());
  Seconds(5);
  ASSERT_TRUE(Tap("CloseAdClicked"));
  // A second Show does not open the overlay again; it reports through the failed event, so a
  // caller that listens only for "closed" would wait in vain.
  interstitial->Show();
  EXPECT_EQ(events, (Events{"opened", "impression", "paid 8000 USD", "closed",
                            "failed: The ad has already been shown."}));
}

TEST_F(FirstNetwork, AnAdThatExpiredOrWasDestroyedCannotBeShown) {
  runtime.settings.first.adLifetime = 2;
  LoadInterstitial("unit");
  Seconds(0.6);
  ASSERT_TRUE(interstitial && interstitial->CanShowAd());
  // The ad came at about 0.5 s and is now about 2.1 s old, just past its lifetime of 2.
  Seconds(2);
  EXPECT_FALSE(interstitial->CanShowAd());

  // A fresh ad is needed: the expired one could not be shown anyway, so destroying it would prove
  // nothing.
  LoadInterstitial("unit");
  Seconds(0.6);
  interstitial->Destroy();
  EXPECT_FALSE(interstitial->CanShowAd());
}

TEST_F(FirstNetwork, ARewardedAdRewardsAtTheEndOfItsVideoOnceOrAsConfiguredTwice) {
  for (bool twice : {false, true}) {
    SCOPED_TRACE(twice);
    // With this setting the network calls the reward callback twice for one viewing, so code that
    // pays out in the callback cannot count on a single call.
    runtime.settings.first.repeatRewardCallback = twice;
    RewardedAd::Load(world, "unit", {}, [this](std::shared_ptr<RewardedAd> ad, const AdError*) {
      rewarded = std::move(ad);
    });
    Seconds(0.6);
    ASSERT_TRUE(rewarded);
    std::vector<Reward> rewards;
    rewarded->Show([&](const Reward& r) { rewards.push_back(r); });
    // The video lasts 10 s: nothing is due at 9.9 s, and the reward is there at 10.1 s, before the
    // ad is closed.
    Seconds(9.9);
    EXPECT_TRUE(rewards.empty());
    Seconds(0.2);
    ASSERT_EQ(rewards.size(), twice ? 2u : 1u);
    EXPECT_EQ(rewards[0].type, "coins");
    EXPECT_EQ(rewards[0].amount, 10);
    // Closing frees the overlay for the second round, and ends the ad while the local list its
    // callback writes to still exists.
    ASSERT_TRUE(Tap("CloseAdClicked"));
  }
}

struct MediationNetwork : AdsFixture {
  MediationSdk& sdk = world.Get<MediationSdk>();
  Events events;

  void Listen() {
    // Builds one listener for each event name. The name is kept as a bare pointer, which is fine
    // for the string literals passed below but would not be for a temporary string.
    auto note = [this](const char* what) {
      return [this, what](const std::string& unit, const MediationAdInfo&) {
        events.push_back(std::string(what) + " " + unit);
      };
    };
    sdk.onRewardedLoaded.AddListener(note("loaded"));
    sdk.onRewardedDisplayed.AddListener(note("displayed"));
    sdk.onRewardedRevenuePaid.AddListener(note("revenue"));
    sdk.onRewardedHidden.AddListener(note("hidden"));
    sdk.onRewardedLoadFailed.AddListener(
        [this](const std::string& unit, const MediationErrorInfo& e) {
          events.push_back("load failed " + unit + ": " + e.message);
        });
    sdk.onRewardedDisplayFailed.AddListener(
        [this](const std::string& unit, const MediationErrorInfo&, const MediationAdInfo&) {
          events.push_back("display failed " + unit);
        });
    sdk.onRewardedReceivedReward.AddListener(
        [this](const std::string& unit, const MediationReward& r, const MediationAdInfo&) {
          events.push_back("reward " + unit + " " + r.label + " " + std::to_string(r.amount));
        });
  }
};

TEST_F(MediationNetwork, WithoutAKeyTheSdkStaysDownAndItsAdsUnavailable) {
  int initialised = 0;
  sdk.onSdkInitialized.AddListener([&](const SdkConfiguration&) { ++initialised; });
  Listen();
  sdk.SetSdkKey("");
  sdk.InitializeSdk();
  EXPECT_TRUE(world.log.Contains("no SDK key is set"));
  // A load on an SDK that is not up is answered with a load-failed event instead of silence, so a
  // caller waiting for either outcome still gets one.
  sdk.LoadRewardedAd("rewarded");
  Seconds(2);
  EXPECT_EQ(initialised, 0);
  EXPECT_FALSE(sdk.IsRewardedAdReady("rewarded"));
  EXPECT_EQ(events, (Events{"load failed rewarded: The SDK is not initialised."}));
}

TEST_F(MediationNetwork, AReadyAdIsShownOnceRewardsAndIsGoneWhenHidden) {
  int initialised = 0;
  sdk.onSdkInitialized.AddListener([&](const SdkConfiguration&) { ++initialised; });
  Listen();
  sdk.SetSdkKey("k3y-that-must-stay-secret");
  sdk.InitializeSdk();
  // The repeated call must not raise the initialised event a second time.
  sdk.InitializeSdk();
  Seconds(0.6);
  EXPECT_EQ(initialised, 1);

  // Showing with nothing loaded gives a display-failed event, the first entry in the list checked
  // at the end.
  sdk.ShowRewardedAd("rewarded");  // nothing there yet
  sdk.LoadRewardedAd("rewarded");
  sdk.LoadRewardedAd("rewarded");  // already on its way: ignored
  Seconds(0.6);
  EXPECT_TRUE(sdk.IsRewardedAdReady("rewarded"));
  // Readiness is kept by ad format as well as by unit id: a rewarded ad does not make an
  // interstitial of the same id ready.
  EXPECT_FALSE(sdk.IsInterstitialReady("rewarded"));
  sdk.LoadRewardedAd("rewarded");  // ready: ignored
  // Three load calls made one request, since a load is ignored while another is under way or an ad
  // is waiting.
  EXPECT_EQ(runtime.loads().size(), 1u);

  sdk.ShowRewardedAd("rewarded");
  EXPECT_FALSE(sdk.IsRewardedAdReady("rewarded"));
  EXPECT_EQ(overlay.showingNetwork(), AdNetwork::Mediation);
  // Just past the 10 s video, so the reward has been given before the tap and comes ahead of
  // "hidden" in the list.
  Seconds(10.1);
  ASSERT_TRUE(Tap("CloseAdClicked"));
  EXPECT_EQ(events, (Events{"display failed rewarded", "loaded rewarded", "displayed rewarded",
                            "revenue rewarded", "reward rewarded coins 10", "hidden rewarded"}));
  // The key must not reach the log; looking for only its beginning also catches a shortened print
  // of it.
  EXPECT_FALSE(world.log.Contains("k3y"));
}

}  // namespace
