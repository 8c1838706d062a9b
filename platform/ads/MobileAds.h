// The first ad network's SDK stand-in, its entry point: initialisation, the switch that sends
// ad events to the main thread, and work run on the main thread. Its ads are BannerView,
// InterstitialAd and RewardedAd.
//
// On this desktop build everything already happens on the main thread: the switch is kept (and
// can be read back) but changes nothing. Initialisation completes after the network's latency,
// also offline (as the real SDK does; its loads then fail).
#pragma once

#include <functional>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/core/Subsystem.h"

class AdOverlay;
class AdsRuntime;
class World;

class MobileAds : public Subsystem {
 public:
  explicit MobileAds(World& world);
  ~MobileAds() override;

  // Starts the SDK; `onComplete` runs once on the main thread when it is ready. A second call
  // while or after initialising only adds `onComplete` (run at once when already ready).
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Initialisation has completed.
  bool initialized() const { return initialized_; }

  // Kept and read back; events reach the main thread either way on this build.
  void SetRaiseAdEventsOnMainThread(bool value) { raiseAdEventsOnMainThread_ = value; }
  bool raiseAdEventsOnMainThread() const { return raiseAdEventsOnMainThread_; }

  // Runs `action` at the start of the next frame (AdsRuntime::After with no delay).
  void RunOnMainThread(std::function<void()> action);

  // Numbers the responses that serve ads, for their descriptions: 1, 2, 3, ... in the run.
  int NextResponse() { return ++responses_; }

  // The world and the subsystems the SDK's ads use; they live as long as the world.
  World& world() const { return world_; }
  AdsRuntime& runtime() const { return runtime_; }
  AdOverlay& overlay() const { return overlay_; }

 private:
  World& world_;
  AdsRuntime& runtime_;
  AdOverlay& overlay_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool raiseAdEventsOnMainThread_ = false;
  int responses_ = 0;
  std::vector<std::function<void(const InitializationStatus&)>> waiting_;
};
