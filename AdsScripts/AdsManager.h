// The ad coordinator: the persistent object named "AdsManager" that every screen asks for
// banners, interstitials and rewarded videos.
//
// For now it only takes banner requests: ShowBanner records the slot and writes one log line.
// The ad networks and the rest of the coordinator come later; until then a level, a menu or a
// test can already ask for a banner and see that it was asked. ShowBanner is virtual so that
// tests may put a recording double on the "AdsManager" object.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class AdsManager : public Component {
 public:
  // Banner slots asked for so far, oldest first.
  std::vector<int> bannerRequests;

  // Asks for the banner in `slot` (1: the top banner, anything else the second slot).
  virtual void ShowBanner(int slot);
};
