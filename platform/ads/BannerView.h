// A banner view of the first ad network's SDK stand-in: created for an ad unit, a size and a
// position, then loaded, shown, hidden and destroyed. A view is drawn once it has loaded an ad,
// until it is hidden (a view created and loaded is shown by itself, as the real SDK does);
// a view whose load failed shows nothing. Its events arrive on the main thread.
//
// Views are shared handles: keep the std::shared_ptr while the view is wanted. Dropping the last
// one removes the view from the screen; an answer still on its way is then dropped.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/Event.h"

class MobileAds;
class World;

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // A new view, not loaded and drawing nothing; `size` in canvas units of the reference screen.
  static std::shared_ptr<BannerView> Create(World& world, const std::string& adUnitId, AdSize size,
                                            AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Asks for an ad; the answer raises onLoaded or onLoadFailed. Ignored once destroyed.
  void LoadAd(const AdRequest& request);
  // Draws the view's ad (at once when one is loaded, otherwise once one is); the first time one
  // is on screen records its impression. Ignored once destroyed.
  void Show();
  // Stops drawing the view until Show; ignored once destroyed.
  void Hide();
  // Removes the view from the screen for good; the handle stays valid and does nothing more.
  void Destroy();

  // What served the ad loaded last; "(no response)" while none is loaded.
  ResponseInfo GetResponseInfo() const;
  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  // An ad has loaded and the view is not destroyed.
  bool loaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }
  // Drawn on screen now.
  bool visible() const;

  Event<BannerView> onLoaded;
  Event<BannerView, const AdError&> onLoadFailed;
  Event<BannerView, const AdValue&> onPaid;
  Event<BannerView> onImpressionRecorded;
  Event<BannerView> onClicked;
  Event<BannerView> onFullScreenContentOpened;
  Event<BannerView> onFullScreenContentClosed;

 private:
  BannerView(MobileAds& sdk, std::string adUnitId, AdSize size, AdPosition position);
  void Shown();

  MobileAds& sdk_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  AdOverlay::BannerId banner_ = 0;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  bool impressionRecorded_ = false;  // for the ad loaded last
  int response_ = 0;
};
