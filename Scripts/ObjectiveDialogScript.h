// The dialog that states a career level's objective. Half a second after the level starts it
// shows its background and slides its panel in (to the local origin over 0.55 s after 0.2 s,
// exponential ease-out); when the slide ends, TypeObjectiveText clears the label and types
// the objective with `autoType`, whose completion reveals the OK button. OK plays the click
// (effects on only), shows the gameplay HUD and closes the dialog.
//
// Tapping the empty area: the first tap does nothing, the second shows the whole objective and
// the OK button at once, later taps do nothing. Typing after the slide-in is what makes OK
// appear for a player who never taps the empty area; if two taps have already completed the
// text by the time the slide ends, it is left as it is rather than typed again.
#pragma once

#include "platform/core/Component.h"

class AudioSource;
class AutoType;
class GameObject;
class Text;

class ObjectiveDialogScript : public Component {
 public:
  GameObject* dialog = nullptr;  // the panel that slides in
  GameObject* bg = nullptr;
  Text* objText = nullptr;
  GameObject* okButton = nullptr;
  AutoType* autoType = nullptr;
  GameObject* gameplayUI = nullptr;
  AudioSource* buttonSound = nullptr;
  int tapCount = 0;  // taps on the empty area so far

  void Start() override;

  // Reveals the OK button (the typewriter's completion).
  void showOkButton();
  void OkClicked();
  void EmptyAreaClicked();
  // The end of the slide-in: types the objective onto the cleared label.
  void TypeObjectiveText();

  const MethodTable& Methods() const override;

 private:
  Coroutine ShowSequence(float delay);
};
