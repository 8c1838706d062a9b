/*
 * Drives the mediation SDK through a cycle of load, show and reload for one interstitial and one
 * rewarded ad. Start gets the SDK ready, then the handlers are attached and the first loads
 * requested; from there the SDK's events keep the cycle going. A failed load is repeated after a
 * growing delay, while a closed ad or a failed display loads the next one at once. The two kinds
 * of ad have separate failure counts. For rewards, callSender says whom to tell and rewardReported
 * stops a second payment for the same video.
 */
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
  // Capping the exponent at 6 also keeps the shift in range however high the count climbs: attempt
  // 1 gives 1 << 1 = 2 s, attempt 9 gives 1 << 6 = 64 s. Invoke finds the loader by its text, so
  // `load` has to be a name listed in Methods.
  Invoke(load, static_cast<float>(1 << std::min(6, attempt)));
}

void AppLovinScript::Start() {
  // The SDK starts once per run; an adapter made after that (a new ad object) starts at once.
  if (sdk().IsInitialized()) {
    OnSdkInitialized();
    return;
  }
  // The listener goes in before InitializeSdk, so the event is caught even if the SDK raises it
  // during that call. The key is set before the start as well, because the SDK needs it to
  // initialise.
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

// Args are deduced from the handler's signature, so one template serves handlers with two or three
// parameters. The game object is passed as the listener's owner because the lambda holds a bare
// `this`, which must not be called once the component is gone.
template <class E, class... Args>
void AppLovinScript::Attach(E& event, void (AppLovinScript::*handler)(Args...), const char* name) {
  event.AddListener(
      &gameObject(), [this, handler](Args... args) { (this->*handler)(args...); }, name);
}

// Attaches the handlers before the first load, so that its result, above all a failure that needs
// a retry, is not missed.
void AppLovinScript::InitializeInterstitialAds() {
  MediationSdk& s = sdk();
  Attach(s.onInterstitialLoaded, &AppLovinScript::OnInterstitialLoadedEvent,
         "OnInterstitialLoadedEvent");
  Attach(s.onInterstitialLoadFailed, &AppLovinScript::OnInterstitialLoadFailedEvent,
         "OnInterstitialLoadFailedEvent");
  Attach(s.onInterstitialDisplayed, &AppLovinScript::OnInterstitialDisplayedEvent,
         "OnInterstitialDisplayedEvent");
  Attach(s.onInterstitialClicked, &AppLovinScript::OnInterstitialClickedEvent,
         "OnInterstitialClickedEvent");
  Attach(s.onInterstitialHidden, &AppLovinScript::OnInterstitialHiddenEvent,
         "OnInterstitialHiddenEvent");
  Attach(s.onInterstitialDisplayFailed, &AppLovinScript::OnInterstitialAdFailedToDisplayEvent,
         "OnInterstitialAdFailedToDisplayEvent");
  LoadInterstitial();
}

void AppLovinScript::InitializeRewardedAds() {
  MediationSdk& s = sdk();
  Attach(s.onRewardedLoaded, &AppLovinScript::OnRewardedAdLoadedEvent, "OnRewardedAdLoadedEvent");
  Attach(s.onRewardedLoadFailed, &AppLovinScript::OnRewardedAdLoadFailedEvent,
         "OnRewardedAdLoadFailedEvent");
  Attach(s.onRewardedDisplayed, &AppLovinScript::OnRewardedAdDisplayedEvent,
         "OnRewardedAdDisplayedEvent");
  Attach(s.onRewardedClicked, &AppLovinScript::OnRewardedAdClickedEvent,
         "OnRewardedAdClickedEvent");
  Attach(s.onRewardedRevenuePaid, &AppLovinScript::OnRewardedAdRevenuePaidEvent,
         "OnRewardedAdRevenuePaidEvent");
  Attach(s.onRewardedHidden, &AppLovinScript::OnRewardedAdHiddenEvent, "OnRewardedAdHiddenEvent");
  Attach(s.onRewardedDisplayFailed, &AppLovinScript::OnRewardedAdFailedToDisplayEvent,
         "OnRewardedAdFailedToDisplayEvent");
  Attach(s.onRewardedReceivedReward, &AppLovinScript::OnRewardedAdReceivedRewardEvent,
         "OnRewardedAdReceivedRewardEvent");
  // Comes last for the same reason as in InitializeInterstitialAds: the load's outcome needs its
  // listeners in place.
  LoadRewardedAd();
}

void AppLovinScript::OnInterstitialLoadedEvent(const std::string&, const MediationAdInfo&) {
  // Starts the back-off afresh: after three failures (2, 4 and 8 s) and a success, the next
  // failure waits 2 s again, not 16.
  interstitialRetryAttempt = 0;
}

void AppLovinScript::OnInterstitialLoadFailedEvent(const std::string&, const MediationErrorInfo&) {
  RetryLater(interstitialRetryAttempt, "LoadInterstitial");
}

void AppLovinScript::OnInterstitialDisplayedEvent(const std::string&, const MediationAdInfo&) {}

void AppLovinScript::OnInterstitialClickedEvent(const std::string&, const MediationAdInfo&) {}

void AppLovinScript::OnInterstitialHiddenEvent(const std::string&, const MediationAdInfo&) {
  LoadInterstitial();
}

// A failed display loads again at once, without the back-off.
void AppLovinScript::OnInterstitialAdFailedToDisplayEvent(const std::string&,
                                                          const MediationErrorInfo&,
                                                          const MediationAdInfo&) {
  LoadInterstitial();
}

void AppLovinScript::OnRewardedAdLoadedEvent(const std::string&, const MediationAdInfo&) {
  rewardedRetryAttempt = 0;
}

void AppLovinScript::OnRewardedAdLoadFailedEvent(const std::string&, const MediationErrorInfo&) {
  RetryLater(rewardedRetryAttempt, "LoadRewardedAd");
}

// Each video shown pays once, however often the SDK reports its reward.
void AppLovinScript::OnRewardedAdDisplayedEvent(const std::string&, const MediationAdInfo&) {
  // Clears the mark left by the video before; without this, only the first rewarded video of this
  // component would ever pay.
  rewardReported = false;
}

void AppLovinScript::OnRewardedAdClickedEvent(const std::string&, const MediationAdInfo&) {}

void AppLovinScript::OnRewardedAdRevenuePaidEvent(const std::string&, const MediationAdInfo&) {}

// Leaves callSender and rewardReported alone, so a reward reported after the video has closed
// still reaches the object that asked for it.
void AppLovinScript::OnRewardedAdHiddenEvent(const std::string&, const MediationAdInfo&) {
  LoadRewardedAd();
}

void AppLovinScript::OnRewardedAdFailedToDisplayEvent(const std::string&, const MediationErrorInfo&,
                                                      const MediationAdInfo&) {
  LoadRewardedAd();
}

void AppLovinScript::OnRewardedAdReceivedRewardEvent(const std::string&, const MediationReward&,
                                                     const MediationAdInfo&) {
  world().log.Info("Rewarded ad received reward");
  if (rewardReported) return;  // the SDK may report one reward twice
  // Set before the message goes out, so a repeated report that arrives while the receiver is still
  // running is ignored too. If the sender's object no longer exists, the reward counts as reported
  // and nobody is told.
  rewardReported = true;
  if (GameObject* sender = callSender.get()) sender->SendMessage("CallBackMethod", true);
}

void AppLovinScript::LoadInterstitial() {
  sdk().LoadInterstitial(InterstitialAdUnitId);
}

void AppLovinScript::LoadRewardedAd() {
  sdk().LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinScript::ShowInterstitial() {
  // No reload is needed after showing, since the hidden and display-failed events both ask for the
  // next ad.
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
  // Stored before the show call, so a reward raised as early as during that call goes to this
  // sender and not to the previous one.
  callSender = ObjectRef(sender);
  sdk().ShowRewardedAd(RewardedAdUnitId);
}

const MethodTable& AppLovinScript::Methods() const {
  // Holds the two names that RetryLater passes to Invoke; a loader missing here could not be found
  // by name when its delay ends.
  static const MethodTable table{Method("LoadInterstitial", &AppLovinScript::LoadInterstitial),
                                 Method("LoadRewardedAd", &AppLovinScript::LoadRewardedAd)};
  return table;
}
