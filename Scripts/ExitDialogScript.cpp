#include "Scripts/ExitDialogScript.h"

#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

void ExitDialogScript::ButtonClick() {
  if (buttonSound && Sfx::EffectsOn(world().Get<Prefs>())) buttonSound->Play();
}

void ExitDialogScript::QuitClicked() {
  ButtonClick();
  world().application.Quit();
}

void ExitDialogScript::NotNowClicked() {
  ButtonClick();
  gameObject().SetActive(false);
}

const MethodTable& ExitDialogScript::Methods() const {
  static const MethodTable table{Method("QuitClicked", &ExitDialogScript::QuitClicked),
                                 Method("NotNowClicked", &ExitDialogScript::NotNowClicked)};
  return table;
}
