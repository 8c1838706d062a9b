#include "AdsScripts/AdsManager.h"

#include <string>

#include "platform/core/World.h"

void AdsManager::ShowBanner(int slot) {
  bannerRequests.push_back(slot);
  world().log.Info("banner " + std::to_string(slot) + " requested");
}
