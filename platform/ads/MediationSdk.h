// The mediation network's SDK stand-in (the second ad network): set the SDK key and initialise,
// then load, ask for and show interstitials and rewarded ads by ad unit id, with their events.
//
// - The SDK initialises once per run; later calls of InitializeSdk do nothing.
// - Without an SDK key (an empty one) the SDK does not initialise: one error line says so and
//   no ad can be loaded. The key itself is never kept, logged or shown.
// - Loads asked before initialisation fail. A load asked while one for the same ad unit is on
//   its way, or while an ad is ready, is ignored.
// - A ready ad is shown once, covering the screen (AdOverlay.h); showing an ad unit with no
//   ready ad raises its display-failed event, and so does one that cannot cover the screen
//   (another ad is there), which uses that ad up. Events arrive on the main thread.
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Subsystem.h"

class AdOverlay;
class AdsRuntime;
class World;

struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string networkName = "stand-in";
  std::string placement;
  double revenue = 0;  // in US dollars
};

struct MediationErrorInfo {
  int code = 0;
  std::string message;
};

struct MediationReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
};

class MediationSdk : public Subsystem {
 public:
  explicit MediationSdk(World& world);
  ~MediationSdk() override;

  // Raised once, when the SDK has initialised.
  Event<MediationSdk, const SdkConfiguration&> onSdkInitialized;

  // Only whether a key was given is kept.
  void SetSdkKey(const std::string& key) { hasKey_ = !key.empty(); }
  // Starts the SDK: onSdkInitialized is raised after the network's latency (real seconds).
  void InitializeSdk();
  // onSdkInitialized has been raised.
  bool IsInitialized() const { return initialized_; }

  // Asks for an interstitial of that ad unit; onInterstitialLoaded or onInterstitialLoadFailed
  // follows (at the next frame when the SDK is not initialised yet).
  void LoadInterstitial(const std::string& adUnitId);
  // An interstitial of that ad unit is loaded, not yet shown and younger than the ad lifetime.
  bool IsInterstitialReady(const std::string& adUnitId) const;
  // Covers the screen with the ready interstitial (custom data is not used); displayed and, at
  // its close, hidden follow. Without one, display failed is raised at once.
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "");

  // The same for rewarded ads; a rewarded ad watched to the end raises received reward before
  // it is hidden.
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                      const std::string& customData = "");

  using UnitEvent = Event<MediationSdk, const std::string&, const MediationAdInfo&>;
  using UnitErrorEvent = Event<MediationSdk, const std::string&, const MediationErrorInfo&>;
  using DisplayFailedEvent =
      Event<MediationSdk, const std::string&, const MediationErrorInfo&, const MediationAdInfo&>;

  UnitEvent onInterstitialLoaded;
  UnitErrorEvent onInterstitialLoadFailed;
  UnitEvent onInterstitialDisplayed;
  UnitEvent onInterstitialClicked;
  UnitEvent onInterstitialHidden;
  DisplayFailedEvent onInterstitialDisplayFailed;

  UnitEvent onRewardedLoaded;
  UnitErrorEvent onRewardedLoadFailed;
  UnitEvent onRewardedDisplayed;
  UnitEvent onRewardedClicked;
  UnitEvent onRewardedRevenuePaid;
  UnitEvent onRewardedHidden;
  DisplayFailedEvent onRewardedDisplayFailed;
  Event<MediationSdk, const std::string&, const MediationReward&, const MediationAdInfo&>
      onRewardedReceivedReward;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    double loadedAt = 0;
  };
  struct Kind {
    bool rewarded;
    std::map<std::string, Unit> units;
  };

  void Load(Kind& kind, const std::string& adUnitId);
  bool Ready(const Kind& kind, const std::string& adUnitId) const;
  void Show(Kind& kind, const std::string& adUnitId, const std::string& placement);
  void Loaded(Kind& kind, const std::string& adUnitId, const MediationAdInfo& info);
  void LoadFailed(Kind& kind, const std::string& adUnitId, const MediationErrorInfo& error);

  World& world_;
  AdsRuntime& runtime_;
  AdOverlay& overlay_;
  bool hasKey_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  Kind interstitials_{false, {}};
  Kind rewardeds_{true, {}};
};
