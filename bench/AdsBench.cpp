// What the persistent ad object costs per frame, update only and headless: the coordinator, the
// three network adapters and the stand-in networks, with every network loading and retrying at
// once (nothing fills, answers take 2 s, the first network is asked again each time its loads
// have failed, the mediation network backs off by itself), its banners on screen.
// The figure is the median, over samples of 600 frames, of the frame time of a world carrying
// the ad object minus that of the same world without it, measured alternately in one run.
// Goal: <= 0.05 ms per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "AdsScripts/AdMobScript.h"
#include "AdsScripts/AdsManager.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr int kSamples = 15;
constexpr float kLatency = 2;

struct Run {
  World world;
  AdsManager* ads = nullptr;
  AdMobScript* admob = nullptr;
  int frame = 0;

  explicit Run(bool withAds, const std::string& data) {
    world.log.echo = false;
    world.application.dataPath = data;
    world.Get<Input>();
    world.Build([&] { world.CreateObject("Canvas")->AddComponent<Canvas>(); });
    world.Get<UiSystem>();
    if (!withAds) return;
    world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
    GameObject* o = world.Instantiate("Prefabs/AdsManager");
    world.DontDestroyOnLoad(o);
    ads = o->GetComponent<AdsManager>();
    admob = o->GetComponent<AdMobScript>();
    AdsRuntime& runtime = world.Get<AdsRuntime>();
    for (AdsRuntime::NetworkSettings* n : {&runtime.settings.first, &runtime.settings.mediation}) {
      n->fillRate = 0;
      n->latency = kLatency;
    }
  }
  void Frame() {
    // The first network does not retry by itself: ask it again as its loads fail.
    if (ads && ++frame % static_cast<int>(kLatency * 60 + 1) == 0) {
      ads->RequestBanner();
      ads->RequestAdmobInterstitial();
      admob->RequestRewardedVideo();
    }
    world.Frame(1.0 / 60.0);
  }
  double SampleMs() {
    auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) Frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  const auto data = std::filesystem::temp_directory_path() / "whale-ads-bench";
  std::filesystem::create_directories(data);
  Run with(true, data.string()), without(false, data.string());
  for (int i = 0; i < 300; ++i) {  // past the start-up: both networks are up and failing
    with.Frame();
    without.Frame();
  }
  std::vector<double> a, b, d;
  for (int s = 0; s < kSamples; ++s) {
    a.push_back(with.SampleMs());
    b.push_back(without.SampleMs());
    d.push_back(a.back() - b.back());
  }
  const AdsRuntime& runtime = with.world.Get<AdsRuntime>();
  std::printf("ads per frame (update only, headless, every network loading and retrying):\n");
  std::printf("  median %.4f ms per frame (goal <= 0.05 ms)\n", Median(d));
  std::printf("  frame with the ad object %.4f ms, without %.4f ms (medians of %d x %d frames)\n",
              Median(a), Median(b), kSamples, kFrames);
  std::printf("  loads asked meanwhile: %zu\n", runtime.loads().size());
  std::filesystem::remove_all(data);
  return 0;
}
