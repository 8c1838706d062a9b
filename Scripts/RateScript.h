// The dialog that asks the player to rate the game in the store. Each time it is shown its
// panel slides in with its sound. Rate stores "DidRate" = 1, closes at once, brings back the
// screen behind it (`backgroundDialog`, when set) and opens the store page through the
// operating system; not now slides the panel down to -620, then closes the same way, storing
// nothing, so the dialog comes back at its openers' next occasion; quit ends the game.
//
// The store link is "market://details?id=" followed by `packageName`, the game's own package,
// which the scene takes from the game's links (GameLinks.h).
#pragma once

#include <string>

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class GameObject;

class RateScript : public Component {
 public:
  GameObject* dialog = nullptr;
  GameObject* backgroundDialog = nullptr;  // may be empty
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;
  std::string packageName;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void RateClicked();
  void NotNowClicked();
  void HideDialog();
  void QuitClicked();
  Coroutine PlayDialogSound();

  const MethodTable& Methods() const override;

 private:
  static constexpr DialogTransition kTransition{};

  AudioSource* dialogSound = nullptr;
  AudioSource* buttonSound = nullptr;
};
