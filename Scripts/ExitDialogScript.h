// The main menu's exit dialog, opened by the back key. Each time it is shown its panel slides in
// with its sound, as the game's other dialogs do. Quit ends the game at once (nothing is left to
// store: every setting was written when it changed); not now closes the dialog with its
// out-sound and the menu goes on. The buttons click while effects are on.
#pragma once

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class GameObject;

class ExitDialogScript : public Component {
 public:
  GameObject* dialog = nullptr;  // the panel that slides in
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void QuitClicked();
  void NotNowClicked();

  const MethodTable& Methods() const override;

 private:
  static constexpr DialogTransition kTransition{};

  AudioSource* dialogSound = nullptr;
  AudioSource* buttonSound = nullptr;
};
