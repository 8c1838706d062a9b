// The slot of the third ad network, a video network that serves nothing in this game: it calls
// no SDK, its show operations do nothing (a success callback is never run) and it always
// answers that no ad is available. The coordinator still asks it last for a rewarded video.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class OrvoAdsScript : public Component {
 public:
  // Set by the object template; only androidGameId is taken, and nothing reads it.
  std::string iosGameId;
  std::string androidGameId;
  std::string zoneId;
  bool enableTestMode = false;

  void Start() override { gameId = androidGameId; }

  void OnInitializationComplete() {}
  void ShowAd() {}
  void ShowAd(const std::function<void()>& /*onSuccessEvent*/, bool /*showRewardedVideo*/) {}
  bool IsAdAvailable() const { return false; }

 private:
  [[maybe_unused]] std::string gameId;
  [[maybe_unused]] ObjectRef callSender;
};
