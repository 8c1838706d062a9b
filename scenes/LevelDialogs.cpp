/*
 * Builds every dialog on the HUD's canvas first and links them afterwards, because several links
 * point to dialogs built later. The links are plain references between scripts and roots, plus
 * click actions on two buttons. The HUD must exist beforehand: its canvas, "GameUI", click sound
 * and pause button are all used here.
 */
#include "scenes/LevelDialogs.h"

#include "Scripts/ControlsScript.h"
#include "Scripts/DialogScript.h"
#include "Scripts/LevelCompleteScript.h"
#include "Scripts/PauseScript.h"
#include "Scripts/RateScript.h"
#include "Scripts/WatchVideoDialogScript.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "scenes/LevelHud.h"

LevelDialogs BuildLevelDialogs(World& w, const InterfaceAssets& ui, const LevelHud& hud) {
  Transform* canvas = &hud.canvas->transform();
  LevelDialogs d;
  d.objective = BuildObjectiveDialog(w, ui, canvas, hud.gameUI, hud.buttonSound);
  d.pause = BuildPauseDialog(w, ui, canvas, hud.buttonSound);
  d.levelComplete = BuildLevelCompleteDialog(w, ui, canvas, hud.gameUI);
  d.levelFail = BuildLevelFailDialog(w, ui, canvas);
  d.watchVideo = BuildWatchVideoDialog(w, ui, canvas);
  d.rate = BuildRateDialog(w, ui, canvas);
  d.mainMenu = BuildMainMenuDialog(w, ui, canvas);
  d.restart = BuildRestartDialog(w, ui, canvas);
  d.controls = BuildControlsDialog(w, ui, canvas, hud.buttonSound);

  // The handler is bound by its name, so renaming PauseClicked means changing this string too.
  hud.pauseButton->onClick.AddListener(d.pause.script, "PauseClicked");
  // The pause script needs the three roots to open them; the two confirmations need the pause root
  // to return to it.
  d.pause.script->MainMenuDialog = d.mainMenu.root;
  d.pause.script->RestartDialog = d.restart.root;
  d.pause.script->ControlsDialog = d.controls.root;
  d.mainMenu.script->pauseDialog = d.pause.root;
  d.restart.script->pauseDialog = d.pause.root;

  // Each of the two holds the other's root, so neither link could be set while building the first.
  d.levelComplete.script->rateDialog = d.rate.root;
  d.rate.script->backgroundDialog = d.levelComplete.root;

  // The watch-video dialog stands in for the fail dialog while it is up.
  d.levelFail.watchVideo->onClick.AddSetActive(d.watchVideo.root, true);
  d.levelFail.watchVideo->onClick.AddSetActive(d.levelFail.root, false);
  d.watchVideo.script->levelFailedDialog = d.levelFail.root;
  return d;
}
