#include "AdsScripts/AppLovinScript.h"

#include <algorithm>

#include "platform/ads/MediationSdk.h"
#include "platform/core/World.h"

MediationSdk& AppLovinScript::sdk() const {
  return world().Get<MediationSdk>();
}

// The count goes up before the delay is worked out: 2, 4, 8, 16, 32, then 64 s for good.
void AppLovinScript::RetryLater(int& attempt, const char* load) {
  ++attempt;
  Invoke(load, static_cast<float>(1 << std::min(6, attempt)));
}

void AppLovinScript::Start() {
  // The SDK starts once per run; an adapter made after that (a new ad object) starts at once.
  if (sdk().IsInitialized()) {
    OnSdkInitialized();
    return;
  }
  sdk().onSdkInitialized.AddListener(&gameObject(),
                                     [this](const SdkConfiguration&) { OnSdkInitialized(); });
  sdk().SetSdkKey(MaxSdkKey);
  sdk().InitializeSdk();
}

void AppLovinScript::OnSdkInitialized() {
  world().log.Info("MAX SDK Initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

// Clicked and revenue paid need nothing, so they get no handler; of displayed, only a rewarded ad
// needs one.
void AppLovinScript::InitializeInterstitialAds() {
  MediationSdk& s = sdk();
  GameObject* owner = &gameObject();
  s.onInterstitialLoaded.AddListener(
      owner, [this](const std::string&, const MediationAdInfo&) { interstitialRetryAttempt = 0; });
  s.onInterstitialLoadFailed.AddListener(owner,
                                         [this](const std::string&, const MediationErrorInfo&) {
                                           RetryLater(interstitialRetryAttempt, "LoadInterstitial");
                                         });
  s.onInterstitialHidden.AddListener(
      owner, [this](const std::string&, const MediationAdInfo&) { LoadInterstitial(); });
  s.onInterstitialDisplayFailed.AddListener(
      owner, [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
        LoadInterstitial();
      });
  LoadInterstitial();
}

void AppLovinScript::InitializeRewardedAds() {
  MediationSdk& s = sdk();
  GameObject* owner = &gameObject();
  s.onRewardedLoaded.AddListener(
      owner, [this](const std::string&, const MediationAdInfo&) { rewardedRetryAttempt = 0; });
  s.onRewardedLoadFailed.AddListener(owner, [this](const std::string&, const MediationErrorInfo&) {
    RetryLater(rewardedRetryAttempt, "LoadRewardedAd");
  });
  // Each video shown pays once, however often the SDK reports its reward.
  s.onRewardedDisplayed.AddListener(
      owner, [this](const std::string&, const MediationAdInfo&) { rewardReported = false; });
  s.onRewardedHidden.AddListener(
      owner, [this](const std::string&, const MediationAdInfo&) { LoadRewardedAd(); });
  s.onRewardedDisplayFailed.AddListener(
      owner, [this](const std::string&, const MediationErrorInfo&, const MediationAdInfo&) {
        LoadRewardedAd();
      });
  s.onRewardedReceivedReward.AddListener(
      owner, [this](const std::string&, const MediationReward&, const MediationAdInfo&) {
        world().log.Info("Rewarded ad received reward");
        if (rewardReported) return;  // the SDK may report one reward twice
        rewardReported = true;
        if (GameObject* sender = callSender.get()) sender->SendMessage("CallBackMethod", true);
      });
  LoadRewardedAd();
}

void AppLovinScript::LoadInterstitial() {
  sdk().LoadInterstitial(InterstitialAdUnitId);
}

void AppLovinScript::LoadRewardedAd() {
  sdk().LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinScript::ShowInterstitial() {
  if (sdk().IsInterstitialReady(InterstitialAdUnitId))
    sdk().ShowInterstitial(InterstitialAdUnitId);
  else
    LoadInterstitial();
}

bool AppLovinScript::IsVideoAdLoaded() const {
  return sdk().IsRewardedAdReady(RewardedAdUnitId);
}

void AppLovinScript::ShowRewardedAd(GameObject* sender) {
  if (!sdk().IsRewardedAdReady(RewardedAdUnitId)) {
    LoadRewardedAd();
    return;
  }
  callSender = ObjectRef(sender);
  sdk().ShowRewardedAd(RewardedAdUnitId);
}

const MethodTable& AppLovinScript::Methods() const {
  static const MethodTable table{Method("LoadInterstitial", &AppLovinScript::LoadInterstitial),
                                 Method("LoadRewardedAd", &AppLovinScript::LoadRewardedAd)};
  return table;
}
