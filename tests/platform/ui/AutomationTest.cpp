/*
 * Checks the lookups that let a script drive the UI by handler name, object name or canvas
 * position. The tap tests share a fixture with three level buttons and a play button: a lookup
 * turns a handler into a screen point, the point is tapped through the pointer, and the recorded
 * calls show which button answered. The miss cases first spoil that scene in one way and then
 * compare the whole error text. The remaining tests cover press and release targets, the
 * joystick's centre and radius, canvas points and label lookup.
 */
#include <functional>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace {

using Calls = std::vector<std::string>;

struct LevelsFixture : UiFixture {
  LevelsFixture() {
    GameObject* levels = Panel("Levels", nullptr, {0, 0}, {900, 300});
    // The panel is only a parent for the level buttons; as a non-target it can't take a tap that
    // lands between them.
    levels->GetComponent<Image>()->raycastTarget = false;
    // Centres fall at x = -250, 0 and 250; with a width of 200 that leaves gaps of 50, so no level
    // button covers another.
    for (int n = 1; n <= 3; ++n)
      MakeButton("Level" + std::to_string(n), &levels->transform(), {(n - 2) * 250.0f, 0},
                 {200, 120}, "LevelClicked", n);
    MakeButton("Play", nullptr, {0, -250}, {200, 100}, "PlayClicked");
  }
};

TEST_F(LevelsFixture, TapByHandlerReachesTheButtonBoundToItThroughThePointer) {
  for (const char* handler :
       {"LevelClicked(2)", "LevelClicked(3)", "LevelClicked(1)", "PlayClicked", "LevelClicked"}) {
    Vector2 p;
    std::string error;
    ASSERT_TRUE(FindClickTarget(world, handler, p, error)) << handler << ": " << error;
    Tap(p);
    // Without an argument every level button qualifies; the one drawn last is on top.
    std::string expected = handler == std::string("LevelClicked") ? "LevelClicked(3)" : handler;
    // TakeCalls also empties the record, so each pass sees only its own tap.
    EXPECT_EQ(TakeCalls(), Calls{expected}) << handler;
  }

  // Two buttons with the same binding: the one drawn on top, even on a canvas that comes
  // earlier in the hierarchy, as long as it sorts above.
  canvas->sortingOrder = 3;
  // This canvas keeps its default sorting order, which has to lie between the 3 and -3 given to
  // the fixture's canvas for the two lookups to differ.
  Canvas* lower = nullptr;
  world.Build([&] { lower = world.CreateObject("Lower")->AddComponent<Canvas>(); });
  MakeButton("Other", &lower->transform(), {300, 250}, {100, 100}, "PlayClicked");
  Vector2 p;
  std::string error;
  ASSERT_TRUE(FindClickTarget(world, "PlayClicked", p, error));
  // The two buttons don't overlap, so both could be tapped and sorting order alone decides.
  EXPECT_EQ(p, Screen({0, -250}));
  canvas->sortingOrder = -3;
  ASSERT_TRUE(FindClickTarget(world, "PlayClicked", p, error));
  EXPECT_EQ(p, Screen({300, 250}));
}

struct MissCase {
  const char* name;
  // Runs on the finished scene, just before the lookup.
  std::function<void(LevelsFixture&)> spoil;
  std::string handler;
  std::string error;
  friend void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }
};

struct MissTest : LevelsFixture, ::testing::WithParamInterface<MissCase> {};

TEST_P(MissTest, NoTapWhenNoBoundButtonCanBeReachedAndTheErrorSaysWhy) {
  GetParam().spoil(*this);
  Vector2 p{-1, -1};
  std::string error;
  EXPECT_FALSE(FindClickTarget(world, GetParam().handler, p, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissTest,
    ::testing::Values(
        MissCase{"Covered",
                 [](LevelsFixture& f) {
                   // Level3 spans x 150 to 350 and the blocker only 220 to 280. The miss is still
                   // expected, because the point tried is the button's centre and its free edges
                   // don't count.
                   f.Panel("Blocker", nullptr, {250, 0}, {60, 60});  // covers only the centre
                 },
                 "LevelClicked(3)",
                 "no visible, interactable button bound to LevelClicked(3) (Level3 is covered by "
                 "Blocker)"},
        MissCase{"Inactive", [](LevelsFixture& f) { f.world.Find("Level2")->SetActive(false); },
                 "LevelClicked(2)",
                 "no visible, interactable button bound to LevelClicked(2) (Level2 is inactive)"},
        MissCase{"NotInteractable",
                 [](LevelsFixture& f) {
                   // The group sits on the parent, so this also checks that a button inherits the
                   // block from above.
                   f.world.Find("Levels")->AddComponent<CanvasGroup>()->interactable = false;
                 },
                 "LevelClicked(1)",
                 "no visible, interactable button bound to LevelClicked(1) (Level1 is not "
                 "interactable)"},
        MissCase{"OffScreen",
                 [](LevelsFixture& f) {
                   // The button is 100 high, so its top edge is at -620 + 50 = -570, well below
                   // the canvas's bottom edge at -360.
                   f.world.Find("Play")->transform().localPosition = {0, -620, 0};
                 },
                 "PlayClicked",
                 "no visible, interactable button bound to PlayClicked (Play is off screen)"},
        MissCase{"NothingBound", [](LevelsFixture&) {}, "LevelClicked(4)",
                 "no visible, interactable button bound to LevelClicked(4)"},
        MissCase{"BadHandler", [](LevelsFixture&) {}, "LevelClicked(4",
                 "bad handler 'LevelClicked(4'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, PressReleaseJoystickAndCanvasPointsForScripts) {
  world.screen.size = {2400, 1080};
  MoveButton(nullptr, {500, -200});
  Vector2 p;
  std::string error;
  ASSERT_TRUE(FindPointerTarget(world, "MovePressed", true, p, error)) << error;
  EXPECT_EQ(p, Screen({500, -200}));
  Down(1, p);
  // The flag picks the event: true looks for a pointer-down binding, false for a pointer-up one.
  ASSERT_TRUE(FindPointerTarget(world, "MoveReleased", false, p, error)) << error;
  Up(1, p);
  EXPECT_EQ(TakeCalls(), (Calls{"MovePressed", "MoveReleased"}));
  // MoveReleased is bound on this button, but only to pointer-up, so asking for pointer-down must
  // fail.
  EXPECT_FALSE(FindPointerTarget(world, "MoveReleased", true, p, error));
  EXPECT_EQ(error, "no visible, interactable element with pointer-down bound to MoveReleased");

  Vector2 centre;
  float radius = 0;
  EXPECT_FALSE(FindJoystick(world, centre, radius, error));
  EXPECT_EQ(error, "no active, interactable joystick on screen");
  GameObject* stick = Panel("Joystick", nullptr, {-400, -200}, {200, 200});
  // No handle is assigned; the lookup has to work from the background's rectangle alone.
  stick->AddComponent<Joystick>();
  ASSERT_TRUE(FindJoystick(world, centre, radius, error));
  EXPECT_EQ(centre, Screen({-400, -200}));
  // Half of 200 units is 100, times the scale of 1080 / 720 = 1.5.
  EXPECT_FLOAT_EQ(radius, 150);

  // Canvas units from the bottom left: the middle of a 1600 x 720 canvas is the screen's middle.
  EXPECT_EQ(CanvasToScreen(world, {800, 360}), (Vector2{1200, 540}));
}

TEST_F(UiFixture, TextChecksReadTheFirstLabelOnTheObjectOrBelowIt) {
  GameObject* hud = Panel("HUD", nullptr, {}, {400, 100});
  auto* time = world.CreateObject("Time", &hud->transform())->AddComponent<Text>();
  time->text = "02:00";
  GameObject* field = world.CreateObject("Field", &canvas->transform());
  auto* label = world.CreateObject("Label", &field->transform())->AddComponent<Text>();
  auto* input_ = field->AddComponent<InputField>();
  input_->textComponent = label;
  // Only the field's text is set, never the label's; the lookup below must still read it from the
  // label, with no frame run in between.
  input_->text = "WHALE-42";

  ASSERT_NE(FindText(world, "HUD"), nullptr);
  EXPECT_EQ(FindText(world, "HUD")->text, "02:00");
  EXPECT_EQ(FindText(world, "Time"), time);
  ASSERT_NE(FindText(world, "Field"), nullptr);
  EXPECT_EQ(FindText(world, "Field")->text, "WHALE-42");
  EXPECT_EQ(FindTextIn(*field), label);
  EXPECT_EQ(FindText(world, "Nobody"), nullptr);
  // HUD has no other label, so skipping the inactive one leaves nothing to find.
  time->gameObject().SetActive(false);
  EXPECT_EQ(FindText(world, "HUD"), nullptr);
}

}  // namespace
