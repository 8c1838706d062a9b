// The boot scene's component: before its first frame it sets the app-wide display settings
// (60 frames per second, the screen never sleeps, automatic rotation among the landscape
// orientations) and three seconds of game time later opens the main menu directly.
#pragma once

#include "platform/core/Component.h"

class MainLoadingScene : public Component {
 public:
  static constexpr float kWait = 3;

  void Start() override;

 private:
  Coroutine LoadScene();
};
