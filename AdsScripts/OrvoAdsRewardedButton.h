// A button component for a rewarded video of the third ad network, which serves nothing: its
// ShowAd does nothing. Before its first frame an empty placement id becomes no id at all.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"

class OrvoAdsRewardedButton : public Component {
 public:
  std::optional<std::string> zoneId;
  int rewardQty = 250;  // not used

  void Start() override {
    if (zoneId && zoneId->empty()) zoneId.reset();
  }
  void ShowAd() {}
};
