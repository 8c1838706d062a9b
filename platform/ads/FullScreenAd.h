// What the first network's interstitial and rewarded ads share: a loaded ad that can be shown
// once, covering the screen (see AdOverlay.h), and its events. An ad can be shown while it is
// loaded, not yet shown, not destroyed and younger than the network's ad lifetime; showing one
// that cannot be shown raises onFullScreenContentFailed. Events arrive on the main thread.
//
// Ads are shared handles: the load callback hands one over and the SDK keeps none, so the last
// handle dropped ends the ad (one still on screen goes on to its close first).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Event.h"

class MobileAds;
class World;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Loaded, not yet shown, not destroyed and younger than the network's ad lifetime.
  bool CanShowAd() const;
  // The ad can no longer be shown; one on screen stays until it is closed.
  void Destroy();
  // What served the ad; "(no response)" before it has loaded.
  ResponseInfo GetResponseInfo() const;
  const std::string& adUnitId() const { return adUnitId_; }

  Event<FullScreenAd, const AdValue&> onPaid;
  Event<FullScreenAd> onImpressionRecorded;
  Event<FullScreenAd> onClicked;
  Event<FullScreenAd> onFullScreenContentOpened;
  Event<FullScreenAd> onFullScreenContentClosed;
  Event<FullScreenAd, const AdError&> onFullScreenContentFailed;

 protected:
  FullScreenAd(World& world, std::string adUnitId, bool rewarded);
  // Asks the network for `ad`; `done` gets nullptr when it filled, otherwise the error.
  static void StartLoad(const std::shared_ptr<FullScreenAd>& ad,
                        std::function<void(const AdError*)> done);
  // StartLoad, handing `callback` the ad or the error.
  template <class T>
  static void LoadAs(std::shared_ptr<T> ad,
                     std::function<void(std::shared_ptr<T>, const AdError*)> callback) {
    StartLoad(ad, [ad, callback = std::move(callback)](const AdError* error) {
      callback(error ? nullptr : ad, error);
    });
  }
  // Covers the screen; a rewarded ad calls `onReward` when watched to the end.
  void Present(std::function<void(const Reward&)> onReward);

 private:
  MobileAds& sdk_;
  std::string adUnitId_;
  bool rewarded_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  double loadedAt_ = 0;
  int response_ = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;
  // `callback` gets the ad, or nullptr and the error, on the main thread.
  static void Load(World& world, const std::string& adUnitId, const AdRequest& request,
                   LoadCallback callback);
  // Covers the screen with the ad, or raises onFullScreenContentFailed when it cannot be shown.
  void Show() { Present(nullptr); }

 private:
  InterstitialAd(World& world, std::string adUnitId)
      : FullScreenAd(world, std::move(adUnitId), false) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError* error)>;
  // `callback` gets the ad, or nullptr and the error, on the main thread.
  static void Load(World& world, const std::string& adUnitId, const AdRequest& request,
                   LoadCallback callback);
  // As InterstitialAd::Show; `onReward` gets the reward when the video has been watched to the
  // end, and nothing when it is closed earlier.
  void Show(std::function<void(const Reward&)> onReward) { Present(std::move(onReward)); }

 private:
  RewardedAd(World& world, std::string adUnitId) : FullScreenAd(world, std::move(adUnitId), true) {}
};
