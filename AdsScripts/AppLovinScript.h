// The mediation network's adapter (the second ad network): initialises its SDK with the SDK key,
// keeps one interstitial and one rewarded ad loading for fixed ad units, retries failed loads
// after 2, 4, 8, 16, 32 and then 64 seconds of game time (a success starts the count again),
// reloads after every show, and reports an earned reward with the named message
// "CallBackMethod" (true) to the object that asked for the video, once per video shown.
//
// The key and ad unit ids come from the game's ads settings file; the key is handed to the SDK
// only, never logged. An empty key leaves the network unavailable: it never reports an ad ready.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class GameObject;
class MediationSdk;
struct MediationAdInfo;
struct MediationErrorInfo;
struct MediationReward;

class AppLovinScript : public Component {
 public:
  std::string MaxSdkKey = "ENTER_MAX_SDK_KEY_HERE";
  std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";

  void Start() override;

  // Shows the interstitial when one is ready, otherwise asks for one.
  void ShowInterstitial();
  bool IsVideoAdLoaded() const;
  // Shows the rewarded ad and remembers `sender` for the reward; with none ready, only asks for
  // one (the last sender stays).
  void ShowRewardedAd(GameObject* sender);

  const MethodTable& Methods() const override;

 private:
  void OnSdkInitialized();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  // Counts one more failure in `attempt` and calls `load` by name after the back-off.
  void RetryLater(int& attempt, const char* load);
  MediationSdk& sdk() const;
  // Listens to `event` with `handler`, under the handler's name, while this object exists.
  template <class E, class... Args>
  void Attach(E& event, void (AppLovinScript::*handler)(Args...), const char* name);

  // The SDK's events, attached in this order. Each gets the ad unit id and the SDK's ad
  // information, or its error information, or both; the reward handler gets the reward too.
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                     const MediationErrorInfo& errorInfo);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const MediationErrorInfo& errorInfo,
                                            const MediationAdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId,
                                   const MediationErrorInfo& errorInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const MediationAdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                        const MediationErrorInfo& errorInfo,
                                        const MediationAdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const MediationReward& reward,
                                       const MediationAdInfo& adInfo);

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  [[maybe_unused]] int rewardedInterstitialRetryAttempt = 0;  // kept as the design has it
  ObjectRef callSender;
  bool rewardReported = false;  // the video shown last has been paid for
};
