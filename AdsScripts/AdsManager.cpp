/*
 * Routes the game's banner, interstitial and rewarded-video requests to the network adapters found
 * beside it on the same object. Awake looks the adapters up once and keeps plain pointers, so a
 * request made before it reaches no network, just like one for a missing adapter. Banner and
 * interstitial calls pass straight through, while a rewarded request first binds the caller's
 * methods to events and then looks for a network with a video ready. The reward comes back later,
 * through a lambda or through CallBackMethod, and raises whatever is bound at that moment.
 */
#include "AdsScripts/AdsManager.h"

#include "AdsScripts/AdMobScript.h"
#include "AdsScripts/AppLovinScript.h"
#include "AdsScripts/OrvoAdsScript.h"
#include "GameState/Constansts.h"
#include "GameState/PrefKeys.h"
#include "GameState/SceneNames.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

void AdsManager::Awake() {
  admob = GetComponent<AdMobScript>();
  orvoAd = GetComponent<OrvoAdsScript>();
  appLovin = GetComponent<AppLovinScript>();
  for (auto [missing, name] :
       {std::pair{!admob, "AdMobScript"}, std::pair{!appLovin, "AppLovinScript"},
        std::pair{!orvoAd, "OrvoAdsScript"}})
    if (missing)
      world().log.Error("AdsManager: no " + std::string(name) + " on " + gameObject().name +
                        "; its ads are skipped");
  // Attached even when adapters are missing, since OnSceneLoaded checks for the one it needs.
  world().sceneLoaded.AddListener(
      &gameObject(), [this](const std::string& name) { OnSceneLoaded(name); }, "OnSceneLoaded");
}

// An object of that name without this component also gives nullptr, so callers have a single null
// check to make.
AdsManager* AdsManager::Find(World& world) {
  GameObject* found = world.Find(kName);
  return found ? found->GetComponent<AdsManager>() : nullptr;
}

void AdsManager::OnSceneLoaded(const std::string& sceneName) {
  if (sceneName == SceneNames::LoadingScene || !admob)
    return;  // the loading screen keeps the banners
  admob->ShowBanner(1);
  admob->HideBanner(2);
}

// ---------------------------------------------------------------- banners

void AdsManager::RequestBanner() {
  if (admob) admob->RequestBanner();
}

void AdsManager::ShowBanner(int bannerNum) {
  if (admob) admob->ShowBanner(bannerNum);
}

void AdsManager::HideBanner(int bannerNum) {
  if (admob) admob->HideBanner(bannerNum);
}

void AdsManager::DestroyBanner() {
  isBannerLoaded = false;
  if (admob) admob->DestroyBanner();
}

void AdsManager::BannerLoaded() {
  isBannerFailed = false;
  isBannerLoaded = true;
}

void AdsManager::OnAdMobBannerFailed() {
  if (isBannerFailed) return;
  isBannerFailed = true;
  isBannerLoaded = false;
}

// Falls back to a banner of the first network, but only on the first failure: isBannerFailed stays
// set until BannerLoaded clears it, and OnAdMobBannerFailed sets the same flag, so repeated
// failures do not pile up requests.
void AdsManager::OnFBBannerFailed() {
  if (isBannerFailed) return;
  isBannerFailed = true;
  isBannerLoaded = false;
  if (admob) admob->RequestBanner();
}

// ---------------------------------------------------------------- interstitials

void AdsManager::RequestAdmobInterstitial() {
  if (admob) admob->RequestInterstitial();
}

void AdsManager::ShowAdmobInterstitial() {
  if (admob && admob->IsInterLoaded()) admob->ShowInterstitial();
}

void AdsManager::ShowAppLovinInterstitial() {
  if (appLovin) appLovin->ShowInterstitial();
}

// 1 shows and stores 2, 2 shows and stores 1; anything below 1 climbs by one a call without an
// ad, anything above 2 goes back to 1 at once (written so that no stored value overflows).
void AdsManager::ShowInterstitialAd() {
  Prefs& prefs = world().Get<Prefs>();
  const int c = prefs.GetInt(PrefKeys::AdCount, PrefKeys::AdCountDefault);
  if (c == 1)
    ShowAdmobInterstitial();
  else if (c == 2)
    ShowFBInterstitial();
  // The step is taken whether or not an ad appeared: with 1 stored and nothing loaded, 2 is stored
  // all the same.
  prefs.SetInt(PrefKeys::AdCount, c >= 2 ? 1 : c + 1);
}

void AdsManager::OnInterstitialFailed() {
  if (world().Get<AdsRuntime>().internetReachability() != Reachability::NotReachable)
    ShowInterstitialAd();
}

// ---------------------------------------------------------------- rewarded videos

void AdsManager::Bind(Event<AdsManager>& event, Component* target, const std::string& method) {
  // Clearing first leaves at most one listener, so a reward cannot also run the previous caller's
  // method. A null target or an empty name leaves the event with none.
  event.RemoveAllListeners();
  if (target && !method.empty()) event.AddListener(target, method);
}

void AdsManager::ShowRewardedVideoAd(Component* target, const std::string& onSuccess) {
  Bind(onVideoSuccessEvent, target, onSuccess);
  ChooseRewardedVideo();
}

void AdsManager::ShowRewardedVideoAd(Component* target, const std::string& onSuccess,
                                     const std::string& onCancel) {
  Bind(onVideoSuccessEvent, target, onSuccess);
  Bind(onVideoCancelEvent, target, onCancel);
  ChooseRewardedVideo();
}

void AdsManager::ChooseRewardedVideo() {
  auto success = [this] { onVideoSuccessEvent.Raise(); };
  // Both lambdas return false without showing anything when their network has no video, which lets
  // the || below move on to the other one. The readiness check is needed because the adapters'
  // show calls report nothing back.
  auto mediation = [this] {
    if (!appLovin || !appLovin->IsVideoAdLoaded()) return false;
    // The reward comes back as the named message "CallBackMethod" to this object.
    appLovin->ShowRewardedAd(&gameObject());
    return true;
  };
  auto first = [this, success] {
    if (!admob || !admob->IsVideoAdLoaded()) return false;
    admob->ShowVideoAd(success);
    return true;
  };
  // With adCount at 4 the remainder is 0 and the first network is asked first; the increment below
  // makes it 5, so the next request starts with mediation. Comparing with 0 also handles negative
  // odd counts, as -3 % 2 is -1.
  const bool mediationFirst = Constansts::adCount % 2 != 0;
  if (!(mediationFirst ? mediation() || first() : first() || mediation()) && orvoAd)
    orvoAd->ShowAd(success, true);
  ++Constansts::adCount;
}

void AdsManager::ShowAppLovinVideoAd(Component* target, const std::string& onSuccess) {
  // Bound before the readiness checks, so the earlier success callback is replaced even if neither
  // network has a video.
  Bind(onVideoSuccessEvent, target, onSuccess);
  if (appLovin && appLovin->IsVideoAdLoaded())
    appLovin->ShowRewardedAd(&gameObject());
  else if (admob && admob->IsVideoAdLoaded())
    admob->ShowVideoAd([this] { onVideoSuccessEvent.Raise(); });
}

void AdsManager::CallBackMethod(bool isSuccess) {
  if (isSuccess)
    onVideoSuccessEvent.Raise();
  else
    onVideoCancelEvent.Raise();
}

void AdsManager::ShowVideoAd() {
  videoAdCount = 2;
  isRequestedRewardedVideo = false;
}

void AdsManager::ShowOrvoAd(GameObject* caller, bool) {
  callSender = ObjectRef(caller);
}

void AdsManager::ShowOrvoAd(Component* target, const std::string& onSuccess, bool) {
  Bind(onVideoSuccessEvent, target, onSuccess);
}

const MethodTable& AdsManager::Methods() const {
  // AppLovinScript reaches CallBackMethod by this text through SendMessage, so changing the name
  // on one side alone would lose the mediation network's rewards.
  static const MethodTable table{Method("CallBackMethod", &AdsManager::CallBackMethod)};
  return table;
}
