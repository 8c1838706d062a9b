/*
 * Drives one banner view from request to destruction. The public requests differ in size, position
 * and hiding, and all end in Request, which replaces the view, attaches the log listeners and then
 * loads. Show, hide and destroy calls do nothing until a view exists.
 */
#include "AdsScripts/BannerAd.h"

#include "platform/ads/BannerView.h"
#include "platform/core/World.h"

// The slot keeps references to the world and its log, so both must outlive it.
BannerAd::BannerAd(World& world, std::string bannerID)
    : bannerID(std::move(bannerID)), world_(world), log_(world.log) {}

BannerAd::~BannerAd() = default;

void BannerAd::RequestBanner() {
  if (isBannerLoaded) return;
  // hideBannerOnLoad is left as it was, so a value set by an earlier request still applies to this
  // banner.
  Request(AdSize::Banner(), AdPosition::Top);
}

void BannerAd::RequestSquareBanner(bool hideOnLoad) {
  if (isBannerLoaded) return;
  // Set before the request because the load handler reads it.
  hideBannerOnLoad = hideOnLoad;
  Request(AdSize{300, 300}, AdPosition::TopLeft);
}

void BannerAd::RequestSimpleBanner(bool hideOnLoad) {
  if (isBannerLoaded) return;
  hideBannerOnLoad = hideOnLoad;
  Request(AdSize::Banner(), AdPosition::Top);
}

void BannerAd::Request(AdSize size, AdPosition position) {
  if (bannerView) bannerView->Destroy();
  bannerView = BannerView::Create(world_, bannerID, size, position);
  // A new view has no listeners, so they are attached each time, and before LoadAd so that its
  // result is heard.
  ListenToAdEvents();
  bannerView->LoadAd(createAdRequest());
}

void BannerAd::ListenToAdEvents() {
  // The view is captured by reference; holding the shared pointer in its own listener would keep
  // the view alive forever.
  BannerView& view = *bannerView;
  // The slot owns the view, so the view's listeners never outlive the slot.
  view.onLoaded.AddListener([this, &view] {
    if (hideBannerOnLoad) view.Hide();
    log_.Info("Banner view loaded an ad with response : " + view.GetResponseInfo().ToString());
  });
  view.onLoadFailed.AddListener([this](const AdError& error) {
    log_.Error("Banner view failed to load an ad with error : " + error.GetMessage());
  });
  view.onPaid.AddListener([this](const AdValue& value) {
    log_.Info("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
              ".");
  });
  view.onImpressionRecorded.AddListener(
      [this] { log_.Info("Banner view recorded an impression."); });
  view.onClicked.AddListener([this] { log_.Info("Banner view was clicked."); });
  view.onFullScreenContentOpened.AddListener(
      [this] { log_.Info("Banner view full screen content opened."); });
  view.onFullScreenContentClosed.AddListener(
      [this] { log_.Info("Banner view full screen content closed."); });
}

void BannerAd::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void BannerAd::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void BannerAd::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  isBannerLoaded = false;
}

void BannerAd::DestroyAd() {
  if (!bannerView) return;
  log_.Info("Destroying banner ad.");
  bannerView->Destroy();
  // Dropping the pointer makes later show and hide calls do nothing until the next request.
  bannerView.reset();
}
