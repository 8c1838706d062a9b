/*
 * Builds the pause menu on the shared dialog helper, which must run first because it sets the
 * panel and script that the later calls use. Buttons and toggles report to the script by method
 * name. The closing assignments give the script the parts it works on, along with the click sound
 * passed in by the caller.
 */
#include "scenes/dialogs/PauseDialog.h"

#include "Scripts/PauseScript.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

PauseDialog BuildPauseDialog(World& w, const InterfaceAssets& a, Transform* canvas,
                             AudioSource* buttonSound) {
  PauseDialog d;
  // The panel waits where it slides back to on resume.
  AddScriptedDialog(d, w, a, "PauseDialog", canvas, "PAUSED", {620, 620}, -650);
  Transform* panel = &d.panel->transform();

  d.script->levelText =
      AddText(UiElement(w, "LevelText", panel, Anchor::kTop, Anchor::kTop, {0, -96}, {500, 40}),
              "Level 1", FontSize::kCounter, Palette::kInk);
  // The step runs downwards: 76 less the button height of 62 leaves 14 between neighbours.
  AddButtonLine(
      w, panel, {0, 18}, {0, -76}, {300, 62},
      {{"Resume", LabelledButton(a.button, "RESUME"), d.script, "ResumeClicked"},
       {"Restart", LabelledButton(a.blueButton, "RESTART"), d.script, "RestartClicked"},
       {"MainMenu", LabelledButton(a.blueButton, "MAIN MENU"), d.script, "MainMenuClicked"},
       {"Levels", LabelledButton(a.blueButton, "LEVELS"), d.script, "LevelsClicked"}});
  // The bottom row has centres 128 apart and pictures 96 wide, which leaves gaps of 32.
  KitToggle sfx =
      AddToggle(w, "SfxButton", panel, {Anchor::kCentre, Anchor::kCentre, {-128, -218}, {96, 96}},
                a.soundOn, a.soundOff, d.script, "SfxClicked");
  KitToggle mfx =
      AddToggle(w, "MfxButton", panel, {Anchor::kCentre, Anchor::kCentre, {0, -218}, {96, 96}},
                a.musicOn, a.musicOff, d.script, "MfxClicked");
  ButtonSpec controls;
  controls.picture = a.controls;
  AddButton(w, "ControlsButton", panel, {Anchor::kCentre, Anchor::kCentre, {128, -218}, {96, 96}},
            controls, d.script, "ControlsClicked");

  d.script->dialog = d.panel;
  // Keep each toggle's picture, on part and off part together; crossing sfx with mfx would make
  // one button show the other's state.
  d.script->sfxBtn = sfx.button.image;
  d.script->mfxBtn = mfx.button.image;
  d.script->sfxEnabled = sfx.on;
  d.script->sfxDisabled = sfx.off;
  d.script->mfxEnabled = mfx.on;
  d.script->mfxDisabled = mfx.off;
  d.script->buttonSound = buttonSound;
  return d;
}
