#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Joystick.h"

namespace {

struct JoystickFixture : UiFixture {
  Joystick* joystick = nullptr;
  Vector2 centre;      // screen pixels
  float radius = 150;  // 200 canvas units wide, at 1.5 pixels per unit

  JoystickFixture() {
    world.screen.size = {2400, 1080};
    GameObject* bg = Panel("Joystick", nullptr, {}, {200, 200});
    auto* rt = bg->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({200, 200});
    GameObject* knob = Panel("Handle", &bg->transform(), {}, {80, 80});
    joystick = bg->AddComponent<Joystick>();
    joystick->handle = knob->GetComponent<RectTransform>();
    centre = {300, 300};
  }
  Vector2 Axes() const {
    return {input.GetVirtualAxis("Horizontal"), input.GetVirtualAxis("Vertical")};
  }
  Vector2 Knob() const {
    const Vector3& p = joystick->handle->transform().localPosition;
    return {p.x, p.y};
  }
};

struct DragCase {
  Vector2 offset;  // finger offset from the centre, in radii
  Vector2 expected;
  friend void PrintTo(const DragCase& c, std::ostream* os) {
    *os << "offset (" << c.offset.x << ", " << c.offset.y << ")";
  }
};

struct DragTest : JoystickFixture, ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, DeflectionIsOffsetOverRadiusClampedToOneWithADeadZone) {
  const DragCase& c = GetParam();
  EXPECT_EQ(joystick->ScreenCentre(), centre);
  EXPECT_FLOAT_EQ(joystick->RadiusPixels(), radius);

  Down(7, centre);
  EXPECT_TRUE(input.joystickHeld());
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  Move(7, centre + c.offset * radius);
  EXPECT_NEAR(Axes().x, c.expected.x, 1e-4f);
  EXPECT_NEAR(Axes().y, c.expected.y, 1e-4f);
  EXPECT_TRUE(input.joystickHeld());  // held even inside the dead zone
  // The knob sits at the deflection, in the background's units (half its width is 100).
  EXPECT_NEAR(Knob().x, c.expected.x * 100, 1e-2f);
  EXPECT_NEAR(Knob().y, c.expected.y * 100, 1e-2f);

  Up(7, centre + c.offset * radius);
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_EQ(Knob(), (Vector2{0, 0}));
}

const float kDiag = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, DragTest,
    ::testing::Values(DragCase{{0.5f, 0}, {0.5f, 0}}, DragCase{{0, -0.8f}, {0, -0.8f}},
                      DragCase{{-0.3f, 0.4f}, {-0.3f, 0.4f}},
                      DragCase{{0.6f * kDiag, 0.6f * kDiag}, {0.6f * kDiag, 0.6f * kDiag}},
                      DragCase{{2, 0}, {1, 0}}, DragCase{{-3, 3}, {-kDiag, kDiag}},
                      DragCase{{0, -1}, {0, -1}}, DragCase{{0.05f, 0.05f}, {0, 0}},
                      DragCase{{0.099f, 0}, {0, 0}}, DragCase{{0.11f, 0}, {0.11f, 0}}));

TEST_F(JoystickFixture, OnlyADragThatBeginsOnTheJoystickMovesIt) {
  Down(1, centre + Vector2{200, 0});  // beside it
  Move(1, centre + Vector2{75, 0});   // then onto it
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  Up(1, centre);

  // A press off centre deflects at once; a second finger on it does not take it over.
  Down(2, centre + Vector2{0, 75});
  EXPECT_NEAR(Axes().y, 0.5f, 1e-4f);
  Down(3, centre + Vector2{-75, 0});
  EXPECT_NEAR(Axes().x, 0, 1e-4f);
  EXPECT_NEAR(Axes().y, 0.5f, 1e-4f);
  Up(3, centre);
  EXPECT_TRUE(input.joystickHeld());

  // Hidden under the finger: released and zeroed, and it stays so until a new press.
  joystick->gameObject().SetActive(false);
  Frame();
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_EQ(Knob(), (Vector2{0, 0}));
  joystick->gameObject().SetActive(true);
  Move(2, centre + Vector2{0, 150});
  EXPECT_FALSE(input.joystickHeld());
  Up(2, centre);
}

TEST_F(JoystickFixture, JoystickAndMoveButtonAreHeldTogetherByTwoFingers) {
  MoveButton(nullptr, {600, -200});
  Vector2 move = Screen({600, -200});

  Down(1, centre);
  Down(2, move);
  Move(1, centre + Vector2{-150, 0});
  EXPECT_TRUE(input.joystickHeld());
  EXPECT_FLOAT_EQ(Axes().x, -1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"MovePressed"});

  // Letting go of the joystick leaves the move button held, and the other way round.
  Up(1, centre);
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
  Down(1, centre + Vector2{0, 75});
  Move(1, centre + Vector2{0, 150});
  Up(2, move);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"MoveReleased"});
  EXPECT_TRUE(input.joystickHeld());
  EXPECT_FLOAT_EQ(Axes().y, 1);
}

// Keys and the gamepad act on the on-screen controls only where a finger could: a dialog over
// the joystick and the move button leaves the arrow keys, the pad's stick, Space and A without
// effect until it is gone.
TEST_F(JoystickFixture, KeysAndPadReachTheControlsOnlyWhereATapWould) {
  MoveButton(nullptr, {600, -200});
  auto pushEverything = [&] {
    input.QueueKeyDown("up");
    input.QueueGamepadStick({-1, 0});
    input.QueueKeyDown("space");
    Frame();
  };
  auto letGo = [&] {
    input.QueueKeyUp("up");
    input.QueueGamepadStick({0, 0});
    input.QueueKeyUp("space");
    Frame();
  };

  pushEverything();
  EXPECT_EQ(Axes(), (Vector2{-1, 1}));
  EXPECT_TRUE(input.joystickHeld());
  letGo();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"MovePressed", "MoveReleased"}));

  GameObject* dialog = Panel("Dialog", nullptr, {}, {4000, 4000});
  Frame();
  pushEverything();
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  EXPECT_FALSE(input.joystickHeld());
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});

  // The dialog closes while the keys are still down: the stick follows them at once, and a new
  // press of Space reaches the move button.
  dialog->SetActive(false);
  Frame();
  EXPECT_EQ(Axes(), (Vector2{-1, 1}));
  letGo();
  pushEverything();
  letGo();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"MovePressed", "MoveReleased"}));

  // No joystick on screen at all: the keys have nothing to move.
  joystick->gameObject().SetActive(false);
  pushEverything();
  EXPECT_EQ(Axes(), (Vector2{0, 0}));
  letGo();
}

}  // namespace
