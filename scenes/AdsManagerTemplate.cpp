// The object template "Prefabs/AdsManager": one object carrying the ad coordinator, the
// three network adapters and the call that initialises the native Android plug-in (once per
// run, as the object lives for the run), configured from the game's ads settings file
// (kAdsSettingsFile in the data folder, written with the defaults when it is missing). The same
// file sets how the desktop build's ad stand-ins behave: internet reachability, fill rates and
// latencies.
#include "AdsScripts/AdMobScript.h"
#include "AdsScripts/AdsManager.h"
#include "AdsScripts/AppLovinScript.h"
#include "AdsScripts/DoVarCaller.h"
#include "AdsScripts/OrvoAdsScript.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"
#include "platform/prefs/SettingsFile.h"
#include "scenes/Scenes.h"

GameObject* BuildAdsManagerTemplate(World& w) {
  SettingsFile file(w.application.dataPath + "/" + kAdsSettingsFile, w.log);
  GameObject* o = w.CreateObject(AdsManager::kName);
  o->AddComponent<AdsManager>();

  auto* admob = o->AddComponent<AdMobScript>();
  admob->appID = file.GetString("network1.appID", "ENTER_APP_ID_HERE", "Network 1: the app's id");
  admob->banner1ID = file.GetString("network1.banner1ID", "ENTER_BANNER1_AD_UNIT_ID_HERE",
                                    "Network 1: ad unit of the banner at the top");
  admob->banner2ID = file.GetString("network1.banner2ID", "ENTER_BANNER2_AD_UNIT_ID_HERE",
                                    "Network 1: ad unit of the 300 x 300 banner at the top left");
  admob->interID = file.GetString("network1.interID", "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE",
                                  "Network 1: ad unit of the interstitial");
  admob->nativeAdID = file.GetString("network1.nativeAdID", "ENTER_NATIVE_AD_UNIT_ID_HERE",
                                     "Network 1: ad unit of native ads (not served)");
  admob->videoID = file.GetString("network1.videoID", "ENTER_REWARDED_AD_UNIT_ID_HERE",
                                  "Network 1: ad unit of the rewarded video");

  auto* appLovin = o->AddComponent<AppLovinScript>();
  appLovin->MaxSdkKey =
      file.GetString("network2.MaxSdkKey", appLovin->MaxSdkKey,
                     "Network 2: the SDK key (empty: the network stays unavailable)");
  appLovin->InterstitialAdUnitId =
      file.GetString("network2.InterstitialAdUnitId", appLovin->InterstitialAdUnitId,
                     "Network 2: ad unit of the interstitial");
  appLovin->RewardedAdUnitId =
      file.GetString("network2.RewardedAdUnitId", appLovin->RewardedAdUnitId,
                     "Network 2: ad unit of the rewarded video");

  auto* orvo = o->AddComponent<OrvoAdsScript>();
  orvo->androidGameId = file.GetString("network3.androidGameId", "",
                                       "Network 3 (serves nothing): game id on Android");
  orvo->iosGameId = file.GetString("network3.iosGameId", "", "Network 3: game id on iOS");
  orvo->zoneId = file.GetString("network3.zoneId", "", "Network 3: placement id");
  orvo->enableTestMode = file.GetBool("network3.enableTestMode", false, "Network 3: test mode");

  o->AddComponent<DoVarCaller>();

  w.Get<AdsRuntime>().settings = AdsRuntime::ReadSettings(file);
  file.Finish();
  return o;
}
