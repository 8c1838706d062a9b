/*
 * Builds the fail screen and returns the pointers the scene needs. The shared helper runs first,
 * because the texts and buttons that follow hang from the panel it sets and report to the script
 * it sets. Clicks are bound to the script's methods by name, so renaming a handler means changing
 * its string here too.
 */
#include "scenes/dialogs/LevelFailDialog.h"

#include "Scripts/LevelFailScript.h"
#include "assets/GameSounds.h"
#include "assets/InterfaceAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace SceneKit;

LevelFailDialog BuildLevelFailDialog(World& w, const InterfaceAssets& a, Transform* canvas) {
  LevelFailDialog d;
  // The panel waits below the screen; it slides up to the centre.
  AddScriptedDialog(d, w, a, "LevelFailDialog", canvas, "LEVEL FAILED", {700, 500}, -720,
                    SoundClip(w, Sound::FailJingle));
  Transform* panel = &d.panel->transform();

  d.script->levelText =
      AddText(UiElement(w, "LevelText", panel, Anchor::kTop, Anchor::kTop, {0, -100}, {600, 44}),
              "Level 1", FontSize::kMessage, Palette::kInk);
  AddText(UiElement(w, "Message", panel, Anchor::kCentre, Anchor::kCentre, {0, 70}, {600, 44}),
          "Out of time!", FontSize::kMessage, Palette::kInk);

  // This layer fills the panel, so button offsets still count from the panel's centre.
  Transform* menu = &UiFill(w, "Menu", panel)->transform();
  d.watchVideo =
      AddButton(w, "WatchVideo", menu, {Anchor::kCentre, Anchor::kCentre, {0, -20}, {440, 84}},
                LabelledButton(a.button, "WATCH VIDEO +30 s"), d.script, "WatchAdClicked")
          .button;
  // Buttons 190 wide set 206 apart leave gaps of 16, so the row takes 3 * 190 + 2 * 16 = 602 of
  // the panel's 700.
  AddButtonLine(w, menu, {0, -160}, {206, 0}, {190, 66},
                {{"Restart", LabelledButton(a.blueButton, "RETRY"), d.script, "RestartClicked"},
                 {"MainMenu", LabelledButton(a.blueButton, "MENU"), d.script, "MainMenuClicked"},
                 {"Levels", LabelledButton(a.blueButton, "LEVELS"), d.script, "LevelsClicked"}});
  return d;
}
