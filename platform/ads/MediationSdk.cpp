/*
 * Runs interstitials and rewarded ads through one set of private methods. The public calls pass
 * interstitials_ or rewardeds_ to Load, Ready or Show, and the kind's `rewarded` flag picks the
 * events to raise. An ad unit goes from loading to ready and, once shown, back to neither, with
 * its state kept per id in the kind's map. Loads reach the simulated server only after
 * InitializeSdk has finished, one latency after the call.
 */
#include "platform/ads/MediationSdk.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"

namespace {
const MediationReward kReward{"coins", 10};
}  // namespace

// The runtime and the overlay are made first, so that they outlive the SDK.
MediationSdk::MediationSdk(World& world)
    : world_(world), runtime_(world.Get<AdsRuntime>()), overlay_(world.Get<AdOverlay>()) {}

// Pending tasks hold a plain `this`, so they must be dropped before the object goes.
MediationSdk::~MediationSdk() {
  runtime_.Cancel(this);
}

void MediationSdk::InitializeSdk() {
  if (initialized_ || initializing_) return;
  // This return comes before initializing_ is set, so a later call can still start the SDK once a
  // key has been given.
  if (!hasKey_) {
    world_.log.Error(
        "mediation SDK: no SDK key is set, so it does not start; its ads stay "
        "unavailable");
    return;
  }
  initializing_ = true;
  runtime_.After(runtime_.settings.mediation.latency, this, [this] {
    // Set before the event, so that a listener may load ads straight away.
    initialized_ = true;
    onSdkInitialized.Raise(SdkConfiguration{});
  });
}

void MediationSdk::LoadInterstitial(const std::string& adUnitId) {
  Load(interstitials_, adUnitId);
}
bool MediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return Ready(interstitials_, adUnitId);
}
void MediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                    const std::string&) {
  Show(interstitials_, adUnitId, placement);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  Load(rewardeds_, adUnitId);
}
bool MediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return Ready(rewardeds_, adUnitId);
}
void MediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                  const std::string&) {
  Show(rewardeds_, adUnitId, placement);
}

bool MediationSdk::Ready(const Kind& kind, const std::string& adUnitId) const {
  // Looks up with find, so asking about an unknown ad unit adds no entry to the map.
  auto it = kind.units.find(adUnitId);
  return it != kind.units.end() && it->second.ready &&
         runtime_.now() - it->second.loadedAt < runtime_.settings.mediation.adLifetime;
}

void MediationSdk::Load(Kind& kind, const std::string& adUnitId) {
  Unit& unit = kind.units[adUnitId];
  if (unit.loading || Ready(kind, adUnitId)) return;
  unit.loading = true;
  // An expired ad still has this flag set; clearing it here means that the unit counts as empty
  // while the new load is on its way.
  unit.ready = false;
  const char* what = kind.rewarded ? "rewarded" : "interstitial";
  if (!initialized_) {
    // The failure is reported from a later PreUpdate, not inside the caller's own call. A listener
    // that retries at once therefore waits another frame instead of recursing, and until then
    // `loading` turns repeated requests away.
    runtime_.After(0, this, [this, &kind, adUnitId] {
      LoadFailed(kind, adUnitId, {-1, "The SDK is not initialised."});
    });
    return;
  }
  runtime_.RequestLoad(AdNetwork::Mediation, what, adUnitId, this,
                       [this, &kind, adUnitId](const AdsRuntime::LoadAnswer& answer) {
                         if (answer.filled())
                           Loaded(kind, adUnitId, {adUnitId, "stand-in", "", 0});
                         else
                           LoadFailed(kind, adUnitId, {answer.code, answer.message});
                       });
}

void MediationSdk::Loaded(Kind& kind, const std::string& adUnitId, const MediationAdInfo& info) {
  Unit& unit = kind.units[adUnitId];
  unit.loading = false;
  unit.ready = true;
  unit.loadedAt = runtime_.now();
  (kind.rewarded ? onRewardedLoaded : onInterstitialLoaded).Raise(adUnitId, info);
}

void MediationSdk::LoadFailed(Kind& kind, const std::string& adUnitId,
                              const MediationErrorInfo& error) {
  // Cleared before the event, or a retry from a listener would be ignored as already loading.
  kind.units[adUnitId].loading = false;
  (kind.rewarded ? onRewardedLoadFailed : onInterstitialLoadFailed).Raise(adUnitId, error);
}

void MediationSdk::Show(Kind& kind, const std::string& adUnitId, const std::string& placement) {
  MediationAdInfo info{adUnitId, "stand-in", placement, kind.rewarded ? 0.015 : 0.008};
  DisplayFailedEvent& failed =
      kind.rewarded ? onRewardedDisplayFailed : onInterstitialDisplayFailed;
  if (!Ready(kind, adUnitId)) {
    failed.Raise(adUnitId, {-24, "No ad is ready for this ad unit."}, info);
    return;
  }
  AdOverlay::FullScreenAd screen;
  screen.network = AdNetwork::Mediation;
  screen.rewarded = kind.rewarded;
  if (kind.rewarded) {
    // Read when the ad is shown, so changing the setting while it is on screen has no effect on
    // it.
    const bool twice = runtime_.settings.mediation.repeatRewardCallback;
    screen.onReward = [this, adUnitId, info, twice] {
      onRewardedReceivedReward.Raise(adUnitId, kReward, info);
      if (twice) onRewardedReceivedReward.Raise(adUnitId, kReward, info);
    };
  }
  const bool rewarded = kind.rewarded;
  screen.onClicked = [this, adUnitId, info, rewarded] {
    (rewarded ? onRewardedClicked : onInterstitialClicked).Raise(adUnitId, info);
  };
  screen.onClosed = [this, adUnitId, info, rewarded] {
    (rewarded ? onRewardedHidden : onInterstitialHidden).Raise(adUnitId, info);
  };
  if (!overlay_.Show(std::move(screen))) {
    kind.units[adUnitId].ready = false;  // a failed display uses the ad up
    failed.Raise(adUnitId, {-23, "Another ad is already on screen."}, info);
    return;
  }
  // Cleared before the display events, so that a listener can ask for the next ad at once; Load
  // would ignore the request while this one still counted as ready.
  kind.units[adUnitId].ready = false;
  if (kind.rewarded) {
    onRewardedDisplayed.Raise(adUnitId, info);
    onRewardedRevenuePaid.Raise(adUnitId, info);
  } else {
    onInterstitialDisplayed.Raise(adUnitId, info);
  }
}
