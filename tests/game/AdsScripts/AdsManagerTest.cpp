/*
 * Checks the coordinator that stands between the game and the ad networks: how it reads its
 * settings file, which network gets a video or an interstitial, and what it does with banners
 * after failures and scene loads. Requests go in through the coordinator, and the results are read
 * from the overlay, the recorded loads, the log and the stored turn. Two separate counters steer
 * the choice: `Constansts::adCount` for rewarded videos and the stored `PrefKeys::AdCount` for
 * interstitials. Settings files are written before the ads object is made, because it takes its
 * settings then.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "GameState/PrefKeys.h"
#include "Scripts/LevelManagerScript.h"
#include "platform/app/GameContent.h"
#include "tests/game/AdsGameFixture.h"

namespace {

TEST_F(AdsScene, TheTemplateCarriesTheCoordinatorAndItsAdaptersAndWritesItsSettings) {
  Make();
  EXPECT_EQ(adsObject->name, "AdsManager");
  EXPECT_NE(ads, nullptr);
  EXPECT_NE(admob, nullptr);
  EXPECT_NE(appLovin, nullptr);
  EXPECT_NE(adsObject->GetComponent<OrvoAdsScript>(), nullptr);
  EXPECT_FALSE(world.log.Contains("AdsManager: no"));
  EXPECT_EQ(appLovin->MaxSdkKey, "ENTER_MAX_SDK_KEY_HERE");
  EXPECT_TRUE(world.log.Contains("MAX SDK Initialized"));

  // The test wrote no settings file itself, so whatever is read here was written while the ads
  // object was made.
  std::ifstream in(data / kAdsSettingsFile);
  std::stringstream text;
  text << in.rdbuf();
  for (const char* line : {"network2.MaxSdkKey = ENTER_MAX_SDK_KEY_HERE",
                           "network2.RewardedAdUnitId = ENTER_REWARD_AD_UNIT_ID_HERE",
                           "network1.interID = ", "ads.reachability = wifi",
                           "network1.fillRate = 1", "network2.latency = 0.5"})
    EXPECT_NE(text.str().find(line), std::string::npos) << line;
}

TEST_F(AdsScene, TheSettingsFileConfiguresTheNetworksAndTheKeyIsNeverWrittenAnywhere) {
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the object is made. `Make` is not used here: it sets both fill rates after creating the object
  // and would hide the 0 read from the file.
  std::ofstream(data / kAdsSettingsFile) << "network2.MaxSdkKey = s3cret-k3y\n"
                                            "network2.RewardedAdUnitId = my-rewarded\n"
                                            "network1.fillRate = 0\n"
                                            "network2.latency = banana\n"
                                            "ads.reachability = carrier\n";
  adsObject = world.Instantiate("Prefabs/AdsManager");
  appLovin = adsObject->GetComponent<AppLovinScript>();
  EXPECT_EQ(appLovin->MaxSdkKey, "s3cret-k3y");
  EXPECT_EQ(appLovin->RewardedAdUnitId, "my-rewarded");
  EXPECT_EQ(runtime.settings.first.fillRate, 0);
  EXPECT_EQ(runtime.settings.mediation.latency, 0.5f);  // unreadable: the default
  EXPECT_EQ(runtime.internetReachability(), Reachability::ViaCarrierDataNetwork);
  EXPECT_EQ(LogCount("'network2.latency' is not a number"), 1);
  Seconds(2);
  EXPECT_TRUE(world.log.Contains("Rewarded ad failed to load an ad with error : No fill."));
  int mine = 0;
  for (const auto& l : runtime.loads()) mine += l.adUnitId == "my-rewarded";
  EXPECT_GT(mine, 0);
  // Looks for the front part of the key only, so a line showing a shortened key fails too.
  for (const auto& l : world.log.lines()) EXPECT_EQ(l.text.find("s3cret"), std::string::npos);
}

// One rewarded-video request with the count and the networks' readiness of a row; each row
// runs in a fresh world, as the networks keep their ads for the whole run.
struct VideoTurn {
  // Put into `Constansts::adCount` before the request. An even count tries the first network
  // first, an odd one the mediation network.
  int count;
  float fill1, fill2;  // 0: that network has no video ready
  int shownBy;         // 1, 2, or 0 for none
};
struct RewardedVideoChoice : AdsScene, ::testing::WithParamInterface<VideoTurn> {};

TEST_P(RewardedVideoChoice, NetworksTakeTurnsByTheCountsParityAndTheCountAlwaysGoesUp) {
  const VideoTurn& r = GetParam();
  Make(r.fill1, r.fill2);
  Constansts::adCount = r.count;
  ads->ShowRewardedVideoAd(caller, "GiveReward", "NotNowClicked");
  // Checked ahead of the early return below, so the rows where no network has a video must raise
  // the count too.
  EXPECT_EQ(Constansts::adCount, r.count + 1);
  ASSERT_EQ(overlay.showing(), r.shownBy != 0);
  if (r.shownBy == 0) return;
  EXPECT_EQ(overlay.showingNetwork(), r.shownBy == 1 ? AdNetwork::First : AdNetwork::Mediation);
  CloseAd(AdOverlay::kRewardedLength);  // watched to the end
  EXPECT_EQ(caller->rewards, 1);
  EXPECT_EQ(caller->cancels, 0);
}

// Rows 0 and 1 have both networks ready and show the plain turns. Count 2 is the first network's
// turn, but it has nothing, so the mediation network steps in; count 3 is the same the other way
// round. Counts 4 and 5 find neither ready, once for each parity, and still end at 5 and 6.
INSTANTIATE_TEST_SUITE_P(Rows, RewardedVideoChoice,
                         ::testing::Values(VideoTurn{0, 1, 1, 1}, VideoTurn{1, 1, 1, 2},
                                           VideoTurn{2, 0, 1, 2}, VideoTurn{3, 1, 0, 1},
                                           VideoTurn{4, 0, 0, 0}, VideoTurn{5, 0, 0, 0}));

TEST_F(AdsScene, AVideoClosedEarlyGrantsNothingAndTheNextRequestAsksTheOtherNetwork) {
  Make();
  ads->ShowRewardedVideoAd(caller, "GiveReward");
  ASSERT_EQ(overlay.showingNetwork(), AdNetwork::First);
  CloseAd();
  ads->ShowRewardedVideoAd(caller, "GiveReward");
  ASSERT_EQ(overlay.showingNetwork(), AdNetwork::Mediation);
  CloseAd();
  EXPECT_EQ(caller->rewards, 0);
  // No cancel handler was named in these requests, so closing early must not reach `NotNowClicked`
  // either.
  EXPECT_EQ(caller->cancels, 0);
  EXPECT_FALSE(world.log.Contains("Rewarded ad received reward"));
  Seconds(1);  // both networks have loaded their next video
  EXPECT_TRUE(admob->IsVideoAdLoaded());
  EXPECT_TRUE(appLovin->IsVideoAdLoaded());

  // A caller gone before its reward comes is not reached, and nothing breaks.
  ads->ShowRewardedVideoAd(caller, "GiveReward");
  // The third request has count 2, so the first network is showing. The caller goes away with its
  // object while the video runs, which is why only the overlay is checked afterwards and `caller`
  // is not read again.
  world.Destroy(&caller->gameObject());
  CloseAd(AdOverlay::kRewardedLength);
  EXPECT_FALSE(overlay.showing());
}

TEST_F(AdsScene, WithOnlyTheMediationNetworkKeyedOutTheFirstServesEveryVideo) {
  std::ofstream(data / kAdsSettingsFile) << "network2.MaxSdkKey =\n";
  Make();
  EXPECT_TRUE(world.log.Contains("no SDK key is set"));
  // Two rounds cover both parities: count 0 is the first network's own turn, count 1 would be the
  // mediation network's. The second spent after each video gives the first network time to load
  // its next one.
  for (int i = 0; i < 2; ++i) {
    ads->ShowRewardedVideoAd(caller, "GiveReward");
    ASSERT_TRUE(overlay.showing());
    EXPECT_EQ(overlay.showingNetwork(), AdNetwork::First);
    CloseAd(AdOverlay::kRewardedLength);
    Seconds(1);
  }
  EXPECT_EQ(caller->rewards, 2);
}

TEST_F(AdsScene, TheInterstitialRotationFollowsTheStoredTurn) {
  struct Row {
    // Only turns 1 and 2 show an ad. In these rows the turn goes up by one while it is below 2 and
    // otherwise returns to 1: 0 gives 1, 1 gives 2, 2 gives 1, 5 gives 1 and -3 gives -2. The
    // largest int also gives 1, so it must not be raised past its range.
    int stored;  // -1: absent
    bool shows;
    int after;
  };
  for (Row r : {Row{-1, true, 2}, Row{0, false, 1}, Row{1, true, 2}, Row{2, true, 1},
                Row{5, false, 1}, Row{-3, false, -2}, Row{2147483647, false, 1}}) {
    SCOPED_TRACE(r.stored);
    ClearScene();
    Make();
    prefs.SetInt(PrefKeys::AdCount, r.stored);
    // Replaces the -1 just stored with the default, so this row starts from the default turn and
    // expects the same result as the row for 1.
    if (r.stored == -1) prefs.SetInt(PrefKeys::AdCount, PrefKeys::AdCountDefault);
    ads->ShowInterstitialAd();
    EXPECT_EQ(overlay.showing(), r.shows);
    EXPECT_EQ(prefs.GetInt(PrefKeys::AdCount, 0), r.after);
    // All rows share one overlay; an ad left open would make the next row read `showing()` as
    // true.
    if (r.shows) CloseAd();
  }
}

TEST_F(AdsScene, AFailedInterstitialOnlyRotatesWhileTheDeviceIsOnline) {
  Make();
  // Turn 1 shows an ad and moves on to 2, so a rotation can be seen both on screen and in the
  // stored value.
  prefs.SetInt(PrefKeys::AdCount, 1);
  runtime.settings.reachability = Reachability::NotReachable;
  ads->OnInterstitialFailed();
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(prefs.GetInt(PrefKeys::AdCount, 0), 1);
  runtime.settings.reachability = Reachability::ViaCarrierDataNetwork;
  ads->OnInterstitialFailed();
  EXPECT_TRUE(overlay.showing());
  EXPECT_EQ(prefs.GetInt(PrefKeys::AdCount, 0), 2);
}

TEST_F(AdsScene, AnInterstitialAskedForWithNoneLoadedShowsAndLoadsNothing) {
  // Only the first network is empty. The mediation network can fill, yet neither call below may
  // turn to it.
  Make(0, 1);
  EXPECT_TRUE(world.log.Contains("interstitial ad failed to load an ad with error : No fill."));
  const int loads = Loads(AdNetwork::First, "interstitial");
  ads->ShowAdmobInterstitial();
  ads->ShowChartboost(true);
  Seconds(1);
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(Loads(AdNetwork::First, "interstitial"), loads);
}

TEST_F(AdsScene, AnInterstitialHoldsAPausedGameAndGivesItBackPaused) {
  Make();
  // Neither 0 nor 1, so the value given back after the ad can be told from a stopped game and from
  // normal speed. The ad sets the scale to 0, and its close button must still count down.
  world.time.timeScale = 0.00005f;  // as the pause menu leaves it
  world.Get<AudioSystem>().SetPaused(true);
  ads->ShowAdmobInterstitial();
  ASSERT_TRUE(overlay.showing());
  EXPECT_EQ(world.time.timeScale, 0);
  CloseAd();
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(world.time.timeScale, 0.00005f);
  EXPECT_TRUE(world.Get<AudioSystem>().paused());
  EXPECT_TRUE(world.log.Contains("Interstitial ad full screen content closed."));
}

TEST_F(AdsScene, AfterASceneLoadBannerOneShowsAndTheSquareHidesExceptForTheLoadingScreen) {
  world.RegisterScene("LoadingScene", [](World&) {});
  world.RegisterScene("MainMenu", [](World&) {});
  Make();
  ASSERT_TRUE(Shown("TopBanner"));
  ASSERT_FALSE(Shown("TopLeftBanner"));  // slot 2 hides itself once loaded
  // Puts both slots in the opposite of their usual state, so that a scene load that resets them
  // changes both. The loading screen must leave them like this.
  ads->HideBanner(1);
  ads->ShowBanner(2);
  world.LoadSceneNow("LoadingScene");
  EXPECT_FALSE(Shown("TopBanner"));
  EXPECT_TRUE(Shown("TopLeftBanner"));
  world.LoadSceneNow("MainMenu");
  EXPECT_TRUE(Shown("TopBanner"));
  EXPECT_FALSE(Shown("TopLeftBanner"));
  EXPECT_EQ(world.Find("AdsManager"), adsObject);  // persistent
}

TEST_F(AdsScene, BannerFailuresAskForNewBannersOnlyOnceUntilOneLoads) {
  Make();
  const int before = Loads(AdNetwork::First, "banner");
  ads->OnFBBannerFailed();
  ads->OnFBBannerFailed();
  ads->OnAdMobBannerFailed();
  // The three failures come from two sources but share one guard, so they cause a single round of
  // two loads. `BannerLoaded` lifts the guard, and the next failure adds two more, four in all.
  EXPECT_EQ(Loads(AdNetwork::First, "banner"), before + 2);  // both slots, once
  ads->BannerLoaded();
  ads->OnFBBannerFailed();
  EXPECT_EQ(Loads(AdNetwork::First, "banner"), before + 4);
  Seconds(1);
  int tops = 0;
  // Counts every active object of that name, since `Find` alone could not reveal a second banner
  // left behind.
  world.VisitAll([&](GameObject& o) {
    tops += o.name == "TopBanner" && o.activeInHierarchy();
    return true;
  });
  EXPECT_EQ(tops, 1);  // each new view takes the old one's place
}

TEST_F(AdsScene, WithoutAdaptersTheCoordinatorSaysSoAndEveryRequestIsSkipped) {
  GameObject* bare = nullptr;
  world.Build([&] { bare = Object("AdsManager"); });
  AdsManager* lone = nullptr;
  world.Build([&] { lone = bare->AddComponent<AdsManager>(); });
  EXPECT_TRUE(world.log.Contains("AdsManager: no AdMobScript on AdsManager"));
  caller = Object("Screen")->AddComponent<VideoCaller>();
  lone->ShowBanner(1);
  lone->ShowAdmobInterstitial();
  lone->ShowRewardedVideoAd(caller, "GiveReward");
  lone->ShowInterstitialAd();
  lone->ShowAppLovinVideoAd(caller, "GiveReward");
  Frames(2);
  EXPECT_FALSE(overlay.showing());
  // Of the two video requests above, only `ShowRewardedVideoAd` moves the count, and it does so
  // even with no adapter to ask.
  EXPECT_EQ(Constansts::adCount, 1);
  EXPECT_FALSE(lone->IsOrvoAdAvailabe());
}

}  // namespace

namespace {

TEST_F(AdsScene, TheLevelShowsBannerOneFromThePersistentCoordinatorAndStaysPlayable) {
  CreateGameContent()->Register(world);
  Make();
  ads->HideBanner(1);  // as the mode selection leaves it
  Constansts::levelNum = 1;
  world.LoadSceneNow("Level");
  Frames(1);
  EXPECT_TRUE(Shown("TopBanner"));
  EXPECT_FALSE(Shown("TopLeftBanner"));
  auto* level = world.FindObjectOfType<LevelManagerScript>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->adsManager, ads);
  // Stops as soon as the button exists and gives up after 600 frames, in which case the tap below
  // fails the test.
  for (int i = 0; i < 600 && !world.Find("OkButton"); ++i) Frames(1);
  EXPECT_TRUE(Tap("OkClicked"));  // the banner leaves the objective dialog's button free
  EXPECT_TRUE(Shown("TopBanner"));
}

}  // namespace
