// The scene "LevelSelection": the ten career levels as numbered tiles in two rows of five. A
// level not yet unlocked is covered by a veil with a lock, which also keeps its tile from being
// pressed; a completed level wears a star in its corner. Back, in the top left corner, goes
// straight to the main menu. The rate dialog waits inactive above everything.
#include <string>

#include "Scripts/LevelSelectionScript.h"
#include "assets/InterfaceAssets.h"
#include "assets/MenuAssets.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MenuKit.h"
#include "scenes/Scenes.h"
#include "scenes/dialogs/RateDialog.h"

using namespace SceneKit;

void BuildLevelSelectionScene(World& w) {
  const MenuAssets& menu = LoadMenuAssets(w);
  const InterfaceAssets& ui = LoadInterfaceAssets(w);
  MenuKit::MenuScreen screen = MenuKit::BuildMenuScreen(w, menu, MenuKit::Backdrop::Sea);
  auto* script = screen.canvas->AddComponent<LevelSelectionScript>();

  MenuKit::AddScreenTitle(w, screen.ui, "SELECT LEVEL");
  MenuKit::AddBackButton(w, menu, screen.ui, script);

  constexpr float kTile = 150, kStep = 190;
  GameObject* levels = UiElement(w, "Levels", screen.ui, Anchor::kCentre, Anchor::kCentre, {0, -30},
                                 {5 * kStep, 2 * kStep});
  for (int n = 1; n <= 10; ++n) {
    const int column = (n - 1) % 5, row = (n - 1) / 5;
    ButtonSpec tile;
    tile.picture = menu.levelTile;
    tile.label = std::to_string(n);
    tile.labelSize = FontSize::kLevelNumber;
    KitButton b = AddButton(w, "Level" + std::to_string(n), &levels->transform(),
                            {Anchor::kCentre,
                             Anchor::kCentre,
                             {(column - 2) * kStep, (0.5f - row) * kStep},
                             {kTile, kTile}},
                            tile, script, "LevelClicked", n);
    Transform* t = &b.object->transform();
    AddImage(UiElement(w, "Star", t, Anchor::kTopRight, Anchor::kCentre, {-14, -14}, {58, 58}),
             ui.star)
        ->raycastTarget = false;
    // The veil takes the finger with a button of its own that does nothing: a locked tile cannot
    // be pressed.
    GameObject* lock = UiFill(w, "Lock", t);
    AddImage(lock, menu.levelTile, Palette::kVeil);
    lock->AddComponent<Button>();
    AddImage(UiElement(w, "LockIcon", &lock->transform(), Anchor::kCentre, Anchor::kCentre, {0, 0},
                       {80, 80}),
             menu.lock)
        ->raycastTarget = false;
  }

  RateDialog rate = BuildRateDialog(w, ui, screen.ui);
  script->levels = &levels->transform();
  script->rateDialog = rate.root;
  script->buttonSound = screen.buttonSound;
}
