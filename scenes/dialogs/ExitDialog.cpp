#include "scenes/dialogs/ExitDialog.h"

#include "Scripts/ExitDialogScript.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

ExitDialog BuildExitDialog(World& w, const InterfaceAssets& assets, Transform* canvas,
                           AudioSource* buttonSound) {
  ExitDialog d;
  static_cast<MenuKit::ChoiceDialog&>(d) = MenuKit::AddChoiceDialog(
      w, assets, "ExitDialog", canvas, "QUIT GAME?", "Leave the ocean for now?", "QUIT", "NOT NOW");
  d.script = d.frame.root->AddComponent<ExitDialogScript>();
  d.script->buttonSound = buttonSound;
  d.yes.button->onClick.AddListener(d.script, "QuitClicked");
  d.no.button->onClick.AddListener(d.script, "NotNowClicked");
  return d;
}
