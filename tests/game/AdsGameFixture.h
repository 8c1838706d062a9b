// Scene tests of the ads: a headless world with the object template "Prefabs/AdsManager" made
// as the main menu makes it (persistent, named "AdsManager"), its settings file in a fresh data
// folder, and helpers that read what the stand-in networks were asked and what is on screen.
#pragma once

#include <filesystem>
#include <string>

#include "AdsScripts/AdMobScript.h"
#include "AdsScripts/AdsManager.h"
#include "AdsScripts/AppLovinScript.h"
#include "AdsScripts/OrvoAdsScript.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "scenes/Scenes.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFixture.h"

// Records the callbacks of a rewarded video, as a screen's handlers would receive them.
class VideoCaller : public Component {
 public:
  int rewards = 0;
  int cancels = 0;
  void GiveReward() { ++rewards; }
  void NotNowClicked() { ++cancels; }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("GiveReward", &VideoCaller::GiveReward),
                                   Method("NotNowClicked", &VideoCaller::NotNowClicked)};
    return table;
  }
};

struct AdsScene : GameFixture {
  TempFolder folder{"ads"};
  std::filesystem::path data = folder.path();
  AdsRuntime& runtime = world.Get<AdsRuntime>();
  AdOverlay& overlay = world.Get<AdOverlay>();
  GameObject* adsObject = nullptr;
  AdsManager* ads = nullptr;
  AdMobScript* admob = nullptr;
  AppLovinScript* appLovin = nullptr;
  VideoCaller* caller = nullptr;

  AdsScene() {
    world.application.dataPath = data.string();
    world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
  }

  // The coordinator and its adapters, as the main menu makes them; `fill1` and `fill2` are the
  // networks' fill rates. Runs until every first load has been answered.
  void Make(float fill1 = 1, float fill2 = 1) {
    adsObject = world.Instantiate("Prefabs/AdsManager");
    world.DontDestroyOnLoad(adsObject);
    ads = adsObject->GetComponent<AdsManager>();
    admob = adsObject->GetComponent<AdMobScript>();
    appLovin = adsObject->GetComponent<AppLovinScript>();
    runtime.settings.first.fillRate = fill1;
    runtime.settings.mediation.fillRate = fill2;
    caller = Object("Screen")->AddComponent<VideoCaller>();
    Seconds(1.5);
  }

  // Loads asked of a network for one kind of ad so far.
  int Loads(AdNetwork network, const std::string& kind) const {
    int n = 0;
    for (const auto& l : runtime.loads()) n += l.network == network && l.kind == kind;
    return n;
  }
  // Index of the first log line containing `text`, or -1.
  long LogIndex(const std::string& text) const {
    const auto& lines = world.log.lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
  int LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& l : world.log.lines()) n += l.text.find(text) != std::string::npos;
    return n;
  }
  bool Shown(const char* banner) const { return world.Find(banner) != nullptr; }
  // Waits out the close button's countdown and closes the full-screen ad.
  void CloseAd(double after = AdOverlay::kCloseAfter) {
    Seconds(after);
    Tap("CloseAdClicked");
  }
};
