/*
 * Puts one banner into the overlay for the object's lifetime: the constructor adds it, the
 * destructor removes it, and loading, showing and hiding in between only switch its visibility.
 * LoadAd queues a request with the runtime, and a filled answer, arriving in a later PreUpdate,
 * updates the state before onLoaded is raised. Both that answer and Show() end in Shown(), which
 * reports the impression and the payment. Views must be owned by a shared_ptr, as Create makes
 * them, because the callbacks lock a weak one.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdsRuntime.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/World.h"

std::shared_ptr<BannerView> BannerView::Create(World& world, const std::string& adUnitId,
                                               AdSize size, AdPosition position) {
  return std::shared_ptr<BannerView>(
      new BannerView(world.Get<MobileAds>(), adUnitId, size, position));
}

BannerView::BannerView(MobileAds& sdk, std::string adUnitId, AdSize size, AdPosition position)
    : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  // A click on a banner opens the advertiser's page over the game; here it opens and closes.
  banner_ = sdk_.overlay().AddBanner(size_, position_, [this] {
    auto keep = weak_from_this().lock();  // a listener may drop the last handle
    if (!keep) return;
    onClicked.Raise();
    onFullScreenContentOpened.Raise();
    onFullScreenContentClosed.Raise();
  });
}

BannerView::~BannerView() {
  sdk_.runtime().Cancel(this);
  sdk_.overlay().RemoveBanner(banner_);
}

void BannerView::LoadAd(const AdRequest&) {
  if (destroyed_) return;
  std::weak_ptr<BannerView> self = weak_from_this();
  sdk_.runtime().RequestLoad(AdNetwork::First, "banner", adUnitId_, this,
                             [self](const AdsRuntime::LoadAnswer& answer) {
                               auto view = self.lock();
                               if (!view || view->destroyed_) return;
                               if (!answer.filled()) {
                                 // A failed reload leaves loaded_ and the visibility alone, so a
                                 // banner from an earlier load stays up.
                                 view->onLoadFailed.Raise(AdError{answer.code, answer.message});
                                 return;
                               }
                               view->loaded_ = true;
                               // A filled load starts a new impression: two loads of a visible
                               // banner record two, while one that arrives hidden waits for
                               // Show().
                               view->impressionRecorded_ = false;
                               view->response_ = view->sdk_.NextResponse();
                               view->sdk_.overlay().SetBannerVisible(view->banner_, !view->hidden_);
                               view->onLoaded.Raise();
                               view->Shown();
                             });
}

void BannerView::Shown() {
  // The first time an ad is on screen (a listener of onLoaded may have hidden it at once).
  if (impressionRecorded_ || !visible()) return;
  impressionRecorded_ = true;
  onImpressionRecorded.Raise();
  onPaid.Raise(AdValue{1200, "USD"});
}

void BannerView::Show() {
  if (destroyed_) return;
  hidden_ = false;
  // Before the first fill this call only clears hidden_; the answer then makes the banner visible.
  if (loaded_) sdk_.overlay().SetBannerVisible(banner_, true);
  Shown();
}

void BannerView::Hide() {
  if (destroyed_) return;
  hidden_ = true;
  sdk_.overlay().SetBannerVisible(banner_, false);
}

void BannerView::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // GetResponseInfo depends on this flag, so from here on it gives "(no response)".
  loaded_ = false;
  sdk_.runtime().Cancel(this);
  sdk_.overlay().SetBannerVisible(banner_, false);
}

bool BannerView::visible() const {
  return !destroyed_ && sdk_.overlay().BannerVisible(banner_);
}

ResponseInfo BannerView::GetResponseInfo() const {
  if (!loaded_) return {"(no response)"};
  return {"stand-in response " + std::to_string(response_) + " for banner " + adUnitId_ + " (" +
          std::to_string(size_.width) + " x " + std::to_string(size_.height) + ")"};
}
