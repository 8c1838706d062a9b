/*
 * Carries a full-screen ad from its request to its close. The static Load functions create the ad
 * and StartLoad queues the request; the ad reaches the caller only when the answer has filled.
 * Present then hands the overlay a set of callbacks and raises the opening events itself, while
 * click, reward and close come back later through the overlay. Those for click and close hold weak
 * pointers, so the overlay does not keep the ad alive.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/World.h"

namespace {
const Reward kReward{"coins", 10};
}  // namespace

FullScreenAd::FullScreenAd(World& world, std::string adUnitId, bool rewarded)
    : sdk_(world.Get<MobileAds>()), adUnitId_(std::move(adUnitId)), rewarded_(rewarded) {}

FullScreenAd::~FullScreenAd() = default;

// The lifetime runs from the answer, not the request, and its end is excluded: with 3600 s, an ad
// loaded at 100 can be shown just before 3700 but not at 3700.
bool FullScreenAd::CanShowAd() const {
  return loaded_ && !shown_ && !destroyed_ &&
         sdk_.runtime().now() - loadedAt_ < sdk_.runtime().settings.first.adLifetime;
}

void FullScreenAd::Destroy() {
  destroyed_ = true;
}

ResponseInfo FullScreenAd::GetResponseInfo() const {
  if (!loaded_) return {"(no response)"};
  return {std::string("stand-in response ") + std::to_string(response_) + " for " +
          (rewarded_ ? "rewarded ad " : "interstitial ") + adUnitId_};
}

void FullScreenAd::StartLoad(const std::shared_ptr<FullScreenAd>& ad,
                             std::function<void(const AdError*)> done) {
  AdsRuntime& runtime = ad->sdk_.runtime();
  // The owner is the SDK, whose destructor cancels its pending tasks. The lambda holds the ad
  // strongly because nothing else does until the answer comes.
  runtime.RequestLoad(AdNetwork::First, ad->rewarded_ ? "rewarded" : "interstitial", ad->adUnitId_,
                      &ad->sdk_, [ad, done = std::move(done)](const AdsRuntime::LoadAnswer& a) {
                        if (!a.filled()) {
                          // The error lives only for this call, so a callback that wants it later
                          // must copy it.
                          AdError error{a.code, a.message};
                          done(&error);
                          return;
                        }
                        ad->loaded_ = true;
                        ad->loadedAt_ = ad->sdk_.runtime().now();
                        ad->response_ = ad->sdk_.NextResponse();
                        done(nullptr);
                      });
}

void FullScreenAd::Present(std::function<void(const Reward&)> onReward) {
  if (!CanShowAd()) {
    onFullScreenContentFailed.Raise(
        AdError{0, shown_ ? "The ad has already been shown." : "The ad is not ready to be shown."});
    return;
  }
  std::weak_ptr<FullScreenAd> self = weak_from_this();
  AdOverlay::FullScreenAd screen;
  screen.network = AdNetwork::First;
  screen.rewarded = rewarded_;
  if (rewarded_ && onReward) {
    const bool twice = sdk_.runtime().settings.first.repeatRewardCallback;
    screen.onReward = [onReward, twice] {
      onReward(kReward);
      if (twice) onReward(kReward);
    };
  }
  screen.onClicked = [self] {
    if (auto ad = self.lock()) ad->onClicked.Raise();
  };
  screen.onClosed = [self] {
    if (auto ad = self.lock()) ad->onFullScreenContentClosed.Raise();
  };
  // A refusal by the overlay leaves shown_ false, so the same ad can be tried again once the
  // screen is free.
  if (!sdk_.overlay().Show(std::move(screen))) {
    onFullScreenContentFailed.Raise(AdError{0, "Another ad is already on screen."});
    return;
  }
  shown_ = true;
  auto keep = shared_from_this();  // a listener may drop the last handle
  onFullScreenContentOpened.Raise();
  onImpressionRecorded.Raise();
  onPaid.Raise(AdValue{rewarded_ ? 15000 : 8000, "USD"});
}

void InterstitialAd::Load(World& world, const std::string& adUnitId, const AdRequest&,
                          LoadCallback callback) {
  LoadAs(std::shared_ptr<InterstitialAd>(new InterstitialAd(world, adUnitId)), std::move(callback));
}

void RewardedAd::Load(World& world, const std::string& adUnitId, const AdRequest&,
                      LoadCallback callback) {
  LoadAs(std::shared_ptr<RewardedAd>(new RewardedAd(world, adUnitId)), std::move(callback));
}
