// The main menu's exit dialog, opened by the back key: quit ends the game at once (nothing is
// stored: every setting was written when it changed), not now closes the dialog and the menu
// goes on. Each button clicks while effects are on.
#pragma once

#include "platform/core/Component.h"

class AudioSource;

class ExitDialogScript : public Component {
 public:
  AudioSource* buttonSound = nullptr;

  void QuitClicked();
  void NotNowClicked();

  const MethodTable& Methods() const override;

 private:
  void ButtonClick();
};
