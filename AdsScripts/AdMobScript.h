// The first ad network's adapter: initialises its SDK, keeps the two banner slots, at most one
// loaded interstitial and one loaded rewarded ad, loads the next one each time a shown ad is
// closed, and writes every SDK event to the log (load and display failures as errors). It sits
// on the persistent ad object beside the coordinator, its only caller.
//
// A failed load is not retried by a timer: that kind of ad is loaded again only after a shown
// ad closes, or when ShowInterstitial / ShowRewardedVideo finds a held ad that cannot be shown.
// A rewarded ad grants its reward at most once, however often the SDK reports it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AdsScripts/BannerAd.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class FullScreenAd;
class InterstitialAd;
class NativeAdScript;
class RewardedAd;
struct InitializationStatus;

class AdMobScript : public Component {
 public:
  std::string appID;  // not read here: the app's id goes to the SDK with the app itself
  std::string banner1ID;
  std::string banner2ID;
  std::string interID;
  std::string nativeAdID;  // native ads are not served
  std::string videoID;

  AdMobScript();
  ~AdMobScript() override;

  void Start() override;

  // Slot 1 RequestBanner, then slot 2 RequestSquareBanner(true).
  void RequestBanner();
  // 1 and slot 1 there: slot 1; otherwise slot 2 (if there). The slot shows / hides its view.
  void ShowBanner(int bannerNum);
  void HideBanner(int bannerNum);
  void ShowBanner() { ShowBanner(1); }
  void HideBanner() { HideBanner(1); }
  // 1: slot 1, anything else slot 2.
  void DestroyBanner(int bannerNum);
  void DestroyBanner() { DestroyBanner(1); }
  bool IsBannerLoaded(int bannerNum) const;
  bool IsBannerLoaded() const { return IsBannerLoaded(1); }

  // Forgets the held interstitial and loads a fresh one.
  void RequestInterstitial();
  // Shows the held interstitial if it can be shown; otherwise loads another and says so.
  void ShowInterstitial();
  bool IsInterLoaded() const;

  void RequestRewardedVideo();
  // Shows the held rewarded ad without a game callback, or loads another and says so.
  void ShowRewardedVideo();
  // Shows the held rewarded ad when it can be shown; `onSuccessEvent` runs once when the reward
  // is earned. Does nothing (and loads nothing) otherwise.
  void ShowVideoAd(std::function<void()> onSuccessEvent);
  bool IsVideoAdLoaded() const;

  void RequestNativeAd() {}
  void ShowNativeAd() {}
  void DismissNativeAd() {}

 private:
  AdRequest createAdRequest() const { return {}; }
  void HandleInitCompleteAction(const InitializationStatus& status);
  // Forgets `held` and loads a fresh ad of its kind into it, logging the outcome with the texts.
  template <class Ad>
  void Reload(std::shared_ptr<Ad>& held, const std::string& adUnitId, const char* failed,
              const char* loaded);
  // The reward callback of a shown rewarded ad: grants once per loaded ad, with or without the
  // game's callback.
  std::function<void(const Reward&)> GrantOnce(bool runGameCallback);
  void RegisterEventHandlers(InterstitialAd& ad);
  void RegisterEventHandlers(RewardedAd& ad);
  // The texts of one kind of ad's events ("Interstitial ad", "Rewarded ad").
  void LogFullScreenEvents(FullScreenAd& ad, const std::string& what,
                           std::function<void()> onClosed);
  BannerAd* Slot(int bannerNum) const;
  // `f`, run only while this component's object still exists.
  template <class F>
  auto WhileAlive(F f) {
    return [self = ObjectRef(&gameObject()), f = std::move(f)](auto&&... args) {
      if (self.get()) f(std::forward<decltype(args)>(args)...);
    };
  }

  std::unique_ptr<BannerAd> banner1;
  std::unique_ptr<BannerAd> banner2;
  std::shared_ptr<InterstitialAd> interstitial;
  [[maybe_unused]] NativeAdScript* nativeAd = nullptr;  // native ads are never requested
  std::shared_ptr<RewardedAd> rewardedAd;
  // Kept as the design has them; the slots keep their own flags.
  [[maybe_unused]] bool bannerFailedAtFirst = false;
  [[maybe_unused]] bool isBannerLoaded = false;
  [[maybe_unused]] bool hideBannerOnLoad = false;
  bool isRewarded = false;
  std::function<void()> onVideoSuccessEvent;
};
