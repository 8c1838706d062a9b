/*
 * Brings up the ad SDK and turns its callbacks into held ads, rewards and log lines. Start makes
 * the banner slots and initialises the SDK, and the first loads wait for its completion callback.
 * Interstitial and rewarded ads share one path: Reload empties the member, a successful load fills
 * it and registers handlers, and the close handler calls Reload again. Callbacks that may come
 * late are wrapped in WhileAlive, because they use this component's members.
 */
#include "AdsScripts/AdMobScript.h"

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/World.h"

AdMobScript::AdMobScript() = default;

AdMobScript::~AdMobScript() = default;

void AdMobScript::Start() {
  MobileAds& sdk = world().Get<MobileAds>();
  // Set before Initialize and before any ad exists, since the event handlers below change members
  // without a lock.
  sdk.SetRaiseAdEventsOnMainThread(true);
  banner1 = std::make_unique<BannerAd>(world(), banner1ID);
  banner2 = std::make_unique<BannerAd>(world(), banner2ID);
  sdk.Initialize(
      WhileAlive([this](const InitializationStatus& status) { HandleInitCompleteAction(status); }));
}

void AdMobScript::HandleInitCompleteAction(const InitializationStatus&) {
  // WhileAlive is applied again here because the object can disappear between the SDK's callback
  // and the moment the main thread runs this step.
  world().Get<MobileAds>().RunOnMainThread(WhileAlive([this] {
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
  }));
}

// ---------------------------------------------------------------- banners

BannerAd* AdMobScript::Slot(int bannerNum) const {
  // Number 1 falls back to slot 2 when slot 1 is missing. Before Start both are null, so the
  // result is null and callers must check it.
  return bannerNum == 1 && banner1 ? banner1.get() : banner2.get();
}

void AdMobScript::RequestBanner() {
  if (banner1) banner1->RequestBanner();
  if (banner2) banner2->RequestSquareBanner(true);
}

void AdMobScript::ShowBanner(int bannerNum) {
  if (BannerAd* slot = Slot(bannerNum)) slot->ShowBanner();
}

void AdMobScript::HideBanner(int bannerNum) {
  if (BannerAd* slot = Slot(bannerNum)) slot->HideBanner();
}

void AdMobScript::DestroyBanner(int bannerNum) {
  // Slot's fallback is not used here: with slot 1 missing, number 1 destroys nothing instead of
  // taking down slot 2.
  BannerAd* slot = bannerNum == 1 ? banner1.get() : banner2.get();
  if (slot) slot->DestroyBanner();
}

bool AdMobScript::IsBannerLoaded(int bannerNum) const {
  BannerAd* slot = bannerNum == 1 ? banner1.get() : banner2.get();
  return slot && slot->IsBannerLoaded();
}

// ---------------------------------------------------------------- interstitial

template <class Ad>
void AdMobScript::Reload(std::shared_ptr<Ad>& held, const std::string& adUnitId, const char* failed,
                         const char* loaded) {
  // The member stays empty from here until a load succeeds, so the loaded checks answer false
  // during the load and after a failure.
  if (held) {
    held->Destroy();
    held.reset();
  }
  // The callback keeps a reference to `held` and the bare text pointers, so `held` must be a
  // member of this component and the texts must outlive the load, as string literals do.
  Ad::Load(world(), adUnitId, createAdRequest(),
           WhileAlive([this, &held, failed, loaded](std::shared_ptr<Ad> ad, const AdError* error) {
             // A null ad without an error also counts as a failure; the log line then ends after
             // the prefix.
             if (error || !ad) {
               world().log.Error(failed + (error ? error->GetMessage() : std::string()));
               return;
             }
             world().log.Info(loaded + ad->GetResponseInfo().ToString());
             held = std::move(ad);
             RegisterEventHandlers(*held);
           }));
}

void AdMobScript::RequestInterstitial() {
  Reload(interstitial, interID, "interstitial ad failed to load an ad with error : ",
         "Interstitial ad loaded with response : ");
}

void AdMobScript::ShowInterstitial() {
  // With no ad held, nothing is loaded or logged; only a held ad that cannot be shown leads to a
  // new request.
  if (!interstitial) return;
  if (interstitial->CanShowAd()) {
    interstitial->Show();
    return;
  }
  RequestInterstitial();
  world().log.Info("Interstitial is not ready yet.");
}

bool AdMobScript::IsInterLoaded() const {
  return interstitial && interstitial->CanShowAd();
}

void AdMobScript::RegisterEventHandlers(InterstitialAd& ad) {
  LogFullScreenEvents(ad, "Interstitial ad", [this] { RequestInterstitial(); });
}

// ---------------------------------------------------------------- rewarded

void AdMobScript::RequestRewardedVideo() {
  Reload(rewardedAd, videoID,
         "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ");
  // A new ad means a new reward, so the flag that blocks repeated grants is cleared with each
  // request.
  isRewarded = false;
}

std::function<void(const Reward&)> AdMobScript::GrantOnce(bool runGameCallback) {
  return WhileAlive([this, runGameCallback](const Reward&) {
    if (isRewarded) return;  // the SDK may report one reward twice
    // Set before the game's callback runs, so a second report arriving during that callback is
    // already refused.
    isRewarded = true;
    if (runGameCallback && onVideoSuccessEvent) onVideoSuccessEvent();
    world().log.Info("Rewarded");
  });
}

void AdMobScript::ShowVideoAd(std::function<void()> onSuccessEvent) {
  // Stored even when no ad can be shown, replacing the callback of the previous call.
  onVideoSuccessEvent = std::move(onSuccessEvent);
  if (IsVideoAdLoaded()) rewardedAd->Show(GrantOnce(true));
}

void AdMobScript::ShowRewardedVideo() {
  // IsVideoAdLoaded is also false when no ad is held, so unlike ShowInterstitial an empty slot
  // starts a load here.
  if (IsVideoAdLoaded()) {
    isRewarded = false;
    rewardedAd->Show(GrantOnce(false));
    return;
  }
  RequestRewardedVideo();
  world().log.Info("Reward based video ad is not ready yet.");
}

bool AdMobScript::IsVideoAdLoaded() const {
  return rewardedAd && rewardedAd->CanShowAd();
}

void AdMobScript::RegisterEventHandlers(RewardedAd& ad) {
  LogFullScreenEvents(ad, "Rewarded ad", [this] { RequestRewardedVideo(); });
}

void AdMobScript::LogFullScreenEvents(FullScreenAd& ad, const std::string& what,
                                      std::function<void()> onClosed) {
  // The handlers capture the log and their own copy of the text, because `what` is gone once this
  // method returns.
  Log& log = world().log;
  GameObject* owner = &gameObject();
  ad.onPaid.AddListener(owner, [&log, what](const AdValue& value) {
    log.Info(what + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  });
  ad.onImpressionRecorded.AddListener(
      owner, [&log, what] { log.Info(what + " recorded an impression."); });
  ad.onClicked.AddListener(owner, [&log, what] { log.Info(what + " was clicked."); });
  ad.onFullScreenContentOpened.AddListener(
      owner, [&log, what] { log.Info(what + " full screen content opened."); });
  // The next ad is asked for before the close is written down.
  ad.onFullScreenContentClosed.AddListener(owner, [&log, what, onClosed] {
    onClosed();
    log.Info(what + " full screen content closed.");
  });
  // A failed display starts no load by itself; the ad stays held until a later request replaces
  // it.
  ad.onFullScreenContentFailed.AddListener(owner, [&log, what](const AdError& error) {
    log.Error(what + " failed to open full screen content with error : " + error.GetMessage());
  });
}
