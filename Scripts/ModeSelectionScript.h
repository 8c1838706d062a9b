// The mode selection "ModeSelectionScene": career (level number 1 for now; the level selection
// picks the real one) or free mode (level number 11), both on to the whale selection through the
// loading screen. Back, and the back key, return to the main menu the same way without a click.
// The screen hides the ad banner and carries a cross-promotion banner of its own, whose tap
// opens the promoted title's store page.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AdsManager;
class GameObject;
class Sfx;

class ModeSelectionScript : public Component {
 public:
  GameObject* bannerAd = nullptr;  // the scene binds its tap; the component never touches it
  Sfx* sfx = nullptr;
  // The promoted title's package identifier, set by the scene from the game's links.
  std::string bannerPackage;

  void Start() override;
  void Update() override;

  void ChallengesClicked();
  void FreeModeClicked();
  void BackClicked();
  void BannerAdClicked();

  const MethodTable& Methods() const override;

 private:
  void Choose(int levelNum);

  AdsManager* adsManager = nullptr;
};
