/*
 * Starts the first network's SDK once and collects the callbacks of callers that ask meanwhile.
 * They run in order of asking when the latency has passed; later callers are answered within their
 * own call.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/core/World.h"

// The runtime and the overlay are made first, so that they outlive the SDK.
MobileAds::MobileAds(World& world)
    : world_(world), runtime_(world.Get<AdsRuntime>()), overlay_(world.Get<AdOverlay>()) {}

MobileAds::~MobileAds() {
  runtime_.Cancel(this);
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (initialized_) {
    if (onComplete) onComplete(InitializationStatus{});
    return;
  }
  if (onComplete) waiting_.push_back(std::move(onComplete));
  if (initializing_) return;
  initializing_ = true;
  runtime_.After(runtime_.settings.first.latency, this, [this] {
    initialized_ = true;
    // The list is moved out first, so the loop walks a local copy that callbacks calling back into
    // the SDK cannot change.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : waiting) callback(InitializationStatus{});
  });
}

void MobileAds::RunOnMainThread(std::function<void()> action) {
  runtime_.After(0, this, std::move(action));
}
