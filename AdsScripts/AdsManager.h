// The ad coordinator: the one object through which every screen asks for banners, interstitials
// and rewarded videos. It owns no SDK; it sits on the persistent object "AdsManager" (made once
// by the main menu from the template "Prefabs/AdsManager") beside the three network adapters and
// picks the one that serves each request:
//
// - banners and interstitials: the first network (AdMobScript);
// - rewarded videos: the first and the mediation network (AppLovinScript) take turns by the
//   parity of Constansts::adCount (odd: mediation first), the third (OrvoAdsScript, which serves
//   nothing) last; every request adds 1 to the count, shown or not. Nothing tells the caller
//   that no video was there.
// - after every scene load except "LoadingScene": banner slot 1 shown, slot 2 hidden.
//
// The FB, Chartboost, HZ, native-ad and LogEvent operations belong to networks this game does
// not serve; they do nothing or forward to the first network. A missing adapter is reported
// once on creation and its requests are skipped.
//
// Callbacks of a rewarded video are methods of a component, by name, such as the whale
// selection's "GiveReward"; they are dropped with the component's object.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"

class AdMobScript;
class AppLovinScript;
class OrvoAdsScript;
class World;

class AdsManager : public Component {
 public:
  // The persistent object that carries the coordinator, and its template.
  static constexpr const char* kName = "AdsManager";
  static constexpr const char* kTemplate = "Prefabs/AdsManager";
  // The coordinator on the active object named "AdsManager", or nullptr while there is none
  // (before the main menu has made it, and in tests that build a screen alone).
  static AdsManager* Find(World& world);

  void Awake() override;

  // ---- banners (1: the standard banner at the top, any other number the 300 x 300 square)
  void RequestBanner();
  void ShowBanner(int bannerNum);
  void HideBanner(int bannerNum);
  void DestroyBanner();
  void BannerLoaded();
  void OnAdMobBannerFailed();
  void OnFBBannerFailed();
  void LoadFBBanner() {}
  void DestroyFBBanner() { isBannerLoaded = false; }

  // ---- interstitials
  void RequestAdmobInterstitial();
  // Shows the first network's interstitial when one is loaded and showable; otherwise nothing.
  void ShowAdmobInterstitial();
  void ShowFBInterstitial() { ShowAdmobInterstitial(); }
  void RequestFBInterstitial() {}
  void ShowChartboost() { ShowAdmobInterstitial(); }
  void ShowChartboost(bool /*showAlternateOnFail*/) { ShowAdmobInterstitial(); }
  void RequestChartboost() {}
  void ShowHZInterstitial() {}
  void ShowAppLovinInterstitial();
  // The rotation over the stored "Ad Count" (1 and 2 show, then it turns; see the .cpp).
  void ShowInterstitialAd();
  // ShowInterstitialAd, when the device has any internet connection.
  void OnInterstitialFailed();

  // ---- rewarded videos
  // Runs target's `onSuccess` when the video has been watched (the cancel callback stays).
  void ShowRewardedVideoAd(Component* target, const std::string& onSuccess);
  void ShowRewardedVideoAd(Component* target, const std::string& onSuccess,
                           const std::string& onCancel);
  // The mediation network if it has a video, else the first network; adCount is left alone.
  void ShowAppLovinVideoAd(Component* target, const std::string& onSuccess);
  // The success callback for true, the cancel callback for false; also the named message
  // "CallBackMethod" that the mediation network sends when a reward is earned.
  void CallBackMethod(bool isSuccess);
  void ShowVideoAd();
  void ShowOrvoAd(GameObject* caller, bool isRewarded);
  void ShowOrvoAd(Component* target, const std::string& onSuccess, bool isRewarded);
  bool IsOrvoAdAvailabe() const { return false; }  // spelled so

  // ---- others
  void LogEvent(const std::string& /*eventName*/) {}  // the event log records nothing
  void RequestNativeAd() {}
  void ShowNativeAd() {}
  void DismissNativeAd() {}

  const MethodTable& Methods() const override;

 private:
  void ChooseRewardedVideo();
  void OnSceneLoaded(const std::string& sceneName);
  static void Bind(Event<AdsManager>& event, Component* target, const std::string& method);

  AdMobScript* admob = nullptr;
  OrvoAdsScript* orvoAd = nullptr;
  AppLovinScript* appLovin = nullptr;
  [[maybe_unused]] bool isRequestedRewardedVideo = false;  // nothing reads it
  bool isBannerFailed = false;
  [[maybe_unused]] bool isBannerLoaded = false;  // nothing reads it
  [[maybe_unused]] int videoAdCount = 0;         // nothing reads it
  [[maybe_unused]] ObjectRef callSender;         // nothing reads it
  Event<AdsManager> onVideoSuccessEvent;
  Event<AdsManager> onVideoCancelEvent;
};
