// A confirmation dialog of the pause menu: one asks before leaving for the main menu, one before
// restarting the level. Shown, it hides the pause menu and slides its panel in with its sound.
// Yes restores the time scale to 1 and leaves through the loading screen (the global audio
// pause is left as it is); no closes at once and shows the pause menu again, which slides in
// anew while the level stays frozen.
//
// Like the pause menu, its slide and in-sound run on real time, since the level behind it is
// frozen.
#pragma once

#include <string>

#include "Scripts/DialogTransition.h"
#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class GameObject;

class DialogScript : public Component {
 public:
  GameObject* dialog = nullptr;
  GameObject* pauseDialog = nullptr;
  AudioClip* dialogIn = nullptr;
  AudioClip* dialogOut = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void MainMenuClicked();
  void RestartClicked();
  void NotNowClicked();
  void HideDialog();
  Coroutine PlayDialogSound();

  const MethodTable& Methods() const override;

 private:
  void Leave(const std::string& scene);

  static constexpr DialogTransition kTransition{-620, true};

  AudioSource* dialogSound = nullptr;
  AudioSource* buttonSound = nullptr;
};
