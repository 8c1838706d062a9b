#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/MediationSdk.h"
#include "tests/game/AdsGameFixture.h"

namespace {

// Seconds between the answer of each failed rewarded load of the mediation network and the
// next try, from the loads it was asked for (answers come one frame after each ask).
std::vector<double> RetryWaits(const AdsRuntime& runtime, size_t from) {
  std::vector<double> times;
  for (const auto& l : runtime.loads())
    if (l.network == AdNetwork::Mediation && l.kind == "rewarded") times.push_back(l.time);
  std::vector<double> waits;
  for (size_t i = from + 1; i < times.size(); ++i)
    waits.push_back(std::round(times[i] - times[i - 1] - 1.0 / 60));
  return waits;
}

TEST_F(AdsScene, EveryMediationEventIsHandledByTheAdaptersHandlerOfThatName) {
  Make();
  const MediationSdk& sdk = world.Get<MediationSdk>();
  using Names = std::vector<std::pair<std::string, MessageArg>>;
  struct Case {
    Names listeners;
    const char* handler;
  };
  for (const Case& c : {
           Case{sdk.onInterstitialLoaded.listenerNames(), "OnInterstitialLoadedEvent"},
           Case{sdk.onInterstitialLoadFailed.listenerNames(), "OnInterstitialLoadFailedEvent"},
           Case{sdk.onInterstitialDisplayed.listenerNames(), "OnInterstitialDisplayedEvent"},
           Case{sdk.onInterstitialClicked.listenerNames(), "OnInterstitialClickedEvent"},
           Case{sdk.onInterstitialHidden.listenerNames(), "OnInterstitialHiddenEvent"},
           Case{sdk.onInterstitialDisplayFailed.listenerNames(),
                "OnInterstitialAdFailedToDisplayEvent"},
           Case{sdk.onRewardedLoaded.listenerNames(), "OnRewardedAdLoadedEvent"},
           Case{sdk.onRewardedLoadFailed.listenerNames(), "OnRewardedAdLoadFailedEvent"},
           Case{sdk.onRewardedDisplayed.listenerNames(), "OnRewardedAdDisplayedEvent"},
           Case{sdk.onRewardedClicked.listenerNames(), "OnRewardedAdClickedEvent"},
           Case{sdk.onRewardedRevenuePaid.listenerNames(), "OnRewardedAdRevenuePaidEvent"},
           Case{sdk.onRewardedHidden.listenerNames(), "OnRewardedAdHiddenEvent"},
           Case{sdk.onRewardedDisplayFailed.listenerNames(), "OnRewardedAdFailedToDisplayEvent"},
           Case{sdk.onRewardedReceivedReward.listenerNames(), "OnRewardedAdReceivedRewardEvent"},
       })
    EXPECT_EQ(c.listeners, (Names{{c.handler, {}}})) << c.handler;
}

TEST_F(AdsScene, FailedLoadsWaitLongerEachTimeUpToAMinuteAndASuccessStartsAgain) {
  Make(1, 0);
  runtime.settings.mediation.latency = 0;  // the first answer took 0.5 s, rounded away below
  Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  EXPECT_EQ(RetryWaits(runtime, 0), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));

  runtime.settings.mediation.fillRate = 1;  // the next try fills
  Seconds(64);
  ASSERT_TRUE(appLovin->IsVideoAdLoaded());
  runtime.settings.mediation.fillRate = 0;
  const size_t before = RetryWaits(runtime, 0).size() + 1;
  Constansts::adCount = 1;
  ads->ShowRewardedVideoAd(caller, "GiveReward");
  CloseAd();  // hidden: loads again, fails, and waits 2 s
  Seconds(2 + 4 + 1);
  EXPECT_EQ(RetryWaits(runtime, before), (std::vector<double>{2, 4}));
}

TEST_F(AdsScene, AMediationRewardReachesTheCallerThroughTheNamedMessage) {
  Make();
  Constansts::adCount = 1;
  ads->ShowRewardedVideoAd(caller, "GiveReward");
  ASSERT_EQ(overlay.showingNetwork(), AdNetwork::Mediation);
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_TRUE(world.log.Contains("Rewarded ad received reward"));

  // Asked with no video ready (the next is on its way): it only asks, and the sender stays, so
  // a video shown some other way still rewards the coordinator's caller.
  appLovin->ShowRewardedAd(nullptr);
  EXPECT_FALSE(overlay.showing());
  Seconds(1);
  world.Get<MediationSdk>().ShowRewardedAd(appLovin->RewardedAdUnitId);
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_EQ(caller->rewards, 2);
}

TEST_F(AdsScene, AMediationInterstitialShowsWhenReadyAndReloadsAtOnceWhenItCannot) {
  Make();
  ads->ShowAppLovinInterstitial();
  ASSERT_TRUE(overlay.showing());
  EXPECT_EQ(overlay.showingNetwork(), AdNetwork::Mediation);
  CloseAd();
  Seconds(1);
  const int loads = Loads(AdNetwork::Mediation, "interstitial");
  ads->ShowAdmobInterstitial();     // the screen is taken...
  ads->ShowAppLovinInterstitial();  // ...so this display fails and loads again at once
  EXPECT_EQ(Loads(AdNetwork::Mediation, "interstitial"), loads + 1);
  CloseAd();
}

TEST_F(AdsScene, ShowAppLovinVideoPrefersTheMediationNetworkAndLeavesTheCountAlone) {
  Make(1, 0);
  ads->ShowAppLovinVideoAd(caller, "GiveReward");
  ASSERT_TRUE(overlay.showing());
  EXPECT_EQ(overlay.showingNetwork(), AdNetwork::First);
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_EQ(Constansts::adCount, 0);
}

}  // namespace
