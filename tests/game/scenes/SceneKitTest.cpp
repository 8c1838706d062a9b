#include <string>
#include <vector>

#include "assets/InterfaceAssets.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneKitUi.h"
#include "tests/game/GameFixture.h"

namespace {

// Records which handler a tap reached, with its argument.
class Chooser : public Component {
 public:
  std::string last;
  void LevelClicked(int n) { last = "LevelClicked(" + std::to_string(n) + ")"; }
  void SfxClicked() { last = "SfxClicked"; }
  void BehindClicked() { last = "BehindClicked"; }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("LevelClicked", &Chooser::LevelClicked),
                                   Method("SfxClicked", &Chooser::SfxClicked),
                                   Method("BehindClicked", &Chooser::BehindClicked)};
    return table;
  }
};

// Screens built with the kit on a canvas; the pictures do not matter to taps, so none are made.
struct Kit : GameFixture {
  InterfaceAssets assets{};
  Chooser* chooser = nullptr;
  Sprite on, off;
  Transform* canvas = nullptr;

  void SetUp() override {
    canvas = &CanvasObject()->transform();
    chooser = Object("Chooser")->AddComponent<Chooser>();
  }
};

TEST_F(Kit, ButtonsAndTogglesReachTheirOwnHandler) {
  SceneKit::KitButton level[3];
  AudioClip* click = Clip("Click");
  for (int i = 0; i < 3; ++i) {
    SceneKit::ButtonSpec face;
    face.label = std::to_string(i + 1);
    face.click = click;
    level[i] = SceneKit::AddButton(
        world, "Level" + std::to_string(i + 1), canvas,
        {SceneKit::Anchor::kCentre, SceneKit::Anchor::kCentre, {-200.0f + 200 * i, 0}, {160, 80}},
        face, chooser, "LevelClicked", i + 1);
  }
  SceneKit::KitToggle sfx = SceneKit::AddToggle(
      world, "Sfx", canvas,
      {SceneKit::Anchor::kTopRight, SceneKit::Anchor::kTopRight, {-20, -20}, {80, 80}}, &on, &off,
      chooser, "SfxClicked");
  Frames(1);

  // Side by side, each tap reaches its own button with its own argument.
  for (const char* handler : {"LevelClicked(2)", "LevelClicked(3)", "SfxClicked"}) {
    ASSERT_TRUE(Tap(handler));
    EXPECT_EQ(chooser->last, handler);
  }
  EXPECT_EQ(FindText(world, "Level2")->text, "2");
  // The click is only made ready for the handler, which decides whether it sounds.
  ASSERT_NE(level[0].click, nullptr);
  EXPECT_EQ(level[0].click->clip, click);
  EXPECT_EQ(PlayCount("Click"), 0);
  EXPECT_EQ(sfx.button.image->sprite, &on);
  EXPECT_EQ(sfx.off, &off);
}

// A dialog is closed until opened, and while open its backdrop keeps taps from the screen behind.
TEST_F(Kit, AnOpenDialogCoversTheButtonsBehindIt) {
  SceneKit::AddButton(
      world, "Behind", canvas,
      {SceneKit::Anchor::kBottomLeft, SceneKit::Anchor::kBottomLeft, {40, 40}, {120, 120}}, {},
      chooser, "BehindClicked");
  SceneKit::DialogFrame dialog =
      SceneKit::AddDialog(world, assets, "PauseDialog", canvas, "PAUSED");
  Frames(1);
  EXPECT_FALSE(dialog.root->activeSelf());
  ASSERT_TRUE(Tap("BehindClicked"));

  dialog.root->SetActive(true);
  Frames(1);
  Vector2 point;
  std::string error;
  EXPECT_FALSE(FindClickTarget(world, "BehindClicked", point, error));
  EXPECT_EQ(FindText(world, "PauseDialog")->text, "PAUSED");
  EXPECT_EQ(dialog.panel->name, "Dialog");
  EXPECT_EQ(dialog.bg->transform().GetSiblingIndex(), 0);  // drawn under the panel
}

}  // namespace
