// One banner slot of the first ad network: its ad unit, its current banner view and the view's
// events written to the log. The adapter keeps two: slot 1, the standard banner at the top of
// the screen, and slot 2, a 300 x 300 square at the top left that hides itself once loaded.
//
// No event sets isBannerLoaded, so every request makes a new view; the slot destroys the view it
// had first, so that an old banner never stays on screen out of the slot's reach.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

class BannerView;
class Log;
class World;

class BannerAd {
 public:
  BannerAd(World& world, std::string bannerID);
  ~BannerAd();
  BannerAd(const BannerAd&) = delete;
  BannerAd& operator=(const BannerAd&) = delete;

  std::string bannerID;
  std::shared_ptr<BannerView> bannerView;
  // While true the requests do nothing; only DestroyBanner clears it.
  bool isBannerLoaded = false;
  bool hideBannerOnLoad = false;

  // The standard banner at the top of the screen.
  void RequestBanner();
  // A 300 x 300 square at the top left.
  void RequestSquareBanner(bool hideOnLoad);
  // The standard banner at the top, hidden on load when asked.
  void RequestSimpleBanner(bool hideOnLoad);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool IsBannerLoaded() const { return isBannerLoaded; }
  void DestroyAd();

 private:
  void Request(AdSize size, AdPosition position);
  void ListenToAdEvents();
  AdRequest createAdRequest() const { return {}; }

  World& world_;
  Log& log_;
};
