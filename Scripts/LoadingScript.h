// The loading screen "LoadingScene", the waypoint of most scene changes: it shows one
// cross-promotion banner for two seconds of game time, then hides it and loads the scene named
// by the game state's SceneToLoad (read when the wait ends, never cleared). The banners take
// turns from visit to visit through the stored "Loading Banner" (0, 1, 2, 0, … with three
// links), so the rotation goes on across launches. Tapping the banner opens the promoted
// title's store page; the load goes on regardless.
//
// A stored index outside the lists (left by a version with more banners) shows banner 0 and
// stores the next index as a first visit would. Without any link the banner is hidden; with no
// scene named, the main menu is loaded and the log says so.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class AdsManager;
class Image;
struct Sprite;

class LoadingScript : public Component {
 public:
  static constexpr float kWait = 2;

  Image* banner = nullptr;
  std::vector<const Sprite*> bannerSprites;  // not owned
  // The promoted titles' package identifiers, in the order of bannerSprites.
  std::vector<std::string> links;

  void Start() override;

  void BannerClicked();

  const MethodTable& Methods() const override;

 private:
  Coroutine LoadLevel();

  AdsManager* adsManager = nullptr;  // no behaviour of this screen uses it
  std::string linkToAd;
};
