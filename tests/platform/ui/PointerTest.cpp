#include <functional>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace {

using Calls = std::vector<std::string>;

// What lies over (or under) the play button, and whether a tap on the overlap still clicks it.
struct CoverCase {
  const char* name;
  std::function<void(UiFixture&)> cover;  // builds the covering element(s)
  bool clicks;
  friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

struct CoverTest : UiFixture, ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, OnlyTheTopMostRaycastTargetUnderTheFingerGetsThePress) {
  MakeButton("Play", nullptr, {0, 0}, {200, 100}, "PlayClicked");
  GetParam().cover(*this);
  Tap(Screen({50, 0}));  // inside the button and the overlap
  EXPECT_EQ(TakeCalls(), GetParam().clicks ? Calls{"PlayClicked"} : Calls{});
  Tap(Screen({-80, 0}));  // the part of the button nothing covers
  EXPECT_EQ(TakeCalls(), Calls{"PlayClicked"});
}

GameObject* Overlap(UiFixture& f, Transform* parent = nullptr) {
  return f.Panel("Blocker", parent, {100, 0}, {200, 200});
}

Canvas* CanvasWithOrder(UiFixture& f, int order) {
  Canvas* c = nullptr;
  f.world.Build([&] {
    c = f.world.CreateObject("Overlay")->AddComponent<Canvas>();
    c->sortingOrder = order;
  });
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverTest,
    ::testing::Values(
        CoverCase{"LaterSiblingCovers", [](UiFixture& f) { Overlap(f); }, false},
        CoverCase{"EarlierSiblingIsBelow",
                  [](UiFixture& f) { Overlap(f)->transform().SetSiblingIndex(0); }, true},
        CoverCase{"NotARaycastTarget",
                  [](UiFixture& f) { Overlap(f)->GetComponent<Image>()->raycastTarget = false; },
                  true},
        CoverCase{"DisabledImage",
                  [](UiFixture& f) { Overlap(f)->GetComponent<Image>()->SetEnabled(false); }, true},
        CoverCase{
            "GroupLetsPressesThrough",
            [](UiFixture& f) { Overlap(f)->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
            true},
        CoverCase{"TransparentStillCovers",
                  [](UiFixture& f) { Overlap(f)->AddComponent<CanvasGroup>()->alpha = 0; }, false},
        CoverCase{"HigherCanvasCovers",
                  [](UiFixture& f) { Overlap(f, &CanvasWithOrder(f, 5)->transform()); }, false},
        CoverCase{"LowerCanvasIsBelow",
                  [](UiFixture& f) { Overlap(f, &CanvasWithOrder(f, -1)->transform()); }, true},
        CoverCase{"InactiveCoverIsGone", [](UiFixture& f) { Overlap(f)->SetActive(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Ways a button can be out of play; none of them may click.
struct DeadButtonCase {
  const char* name;
  std::function<void(Button&)> spoil;
  friend void PrintTo(const DeadButtonCase& c, std::ostream* os) { *os << c.name; }
};

struct DeadButtonTest : UiFixture, ::testing::WithParamInterface<DeadButtonCase> {};

TEST_P(DeadButtonTest, GetsNothingAndPassesNothingOn) {
  Button* play = MakeButton("Play", nullptr, {0, 0}, {200, 100}, "PlayClicked");
  GetParam().spoil(*play);
  Tap(Screen({0, 0}));
  EXPECT_EQ(TakeCalls(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadButtonTest,
    ::testing::Values(
        DeadButtonCase{"NotInteractable", [](Button& b) { b.interactable = false; }},
        DeadButtonCase{"ComponentDisabled", [](Button& b) { b.SetEnabled(false); }},
        DeadButtonCase{"ObjectInactive", [](Button& b) { b.gameObject().SetActive(false); }},
        DeadButtonCase{"ParentInactive",
                       [](Button& b) { b.gameObject().parent()->SetActive(false); }},
        DeadButtonCase{
            "CanvasDisabled",
            [](Button& b) { b.gameObject().parent()->GetComponent<Canvas>()->SetEnabled(false); }},
        DeadButtonCase{
            "GroupNotInteractable",
            [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->interactable = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger's way over the play button (at the centre) and the level button below it, and what
// clicks: a click needs the press and the release on the same interactable button.
struct ClickCase {
  const char* name;
  std::function<void(UiFixture&, Button& play)> gesture;
  Calls clicks;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

struct ClickTest : UiFixture, ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  Button* play = MakeButton("Play", nullptr, {0, 0}, {200, 100}, "PlayClicked");
  MakeButton("Level1", nullptr, {0, -200}, {200, 100}, "LevelClicked", 1);
  GetParam().gesture(*this, *play);
  EXPECT_EQ(TakeCalls(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    ::testing::Values(
        ClickCase{"Tapped",
                  [](UiFixture& f, Button&) {
                    f.Tap(f.Screen({0, 0}));
                  },
                  {"PlayClicked"}},
        ClickCase{"SlidOffAndReleasedOutside",
                  [](UiFixture& f, Button&) {
                    f.Down(0, f.Screen({0, 0}));
                    f.Move(0, f.Screen({0, 100}));
                    f.Up(0, f.Screen({0, 100}));
                  },
                  {}},
        ClickCase{"SlidOffAndBackOnBeforeLettingGo",
                  [](UiFixture& f, Button&) {
                    f.Down(0, f.Screen({0, 0}));
                    f.Move(0, f.Screen({0, 100}));
                    f.Move(0, f.Screen({20, 10}));
                    f.Up(0, f.Screen({20, 10}));
                  },
                  {"PlayClicked"}},
        ClickCase{"PressedOnOneReleasedOnAnother",
                  [](UiFixture& f, Button&) {
                    f.Down(0, f.Screen({0, 0}));
                    f.Up(0, f.Screen({0, -200}));
                  },
                  {}},
        ClickCase{"MadeNonInteractableWhileHeld",
                  [](UiFixture& f, Button& play) {
                    f.Down(0, f.Screen({0, 0}));
                    play.interactable = false;
                    f.Up(0, f.Screen({0, 0}));
                  },
                  {}},
        // A text label is itself a raycast target; a press on the button's is the button's.
        ClickCase{"OnItsLabel",
                  [](UiFixture& f, Button& play) {
                    auto* label =
                        f.world.CreateObject("Label", &play.transform())->AddComponent<Text>();
                    label->gameObject().AddComponent<RectTransform>()->sizeDelta = {80, 30};
                    label->text = "PLAY";
                    f.Tap(f.Screen({0, 0}));
                  },
                  {"PlayClicked"}},
        // The press is seen before the release, so a tap within one frame still clicks.
        ClickCase{"HeldForASingleFrame",
                  [](UiFixture& f, Button&) {
                    f.input.QueuePointerDown(0, f.Screen({0, -200}));
                    f.input.QueuePointerUp(0, f.Screen({0, -200}));
                    f.Frame(2);
                  },
                  {"LevelClicked(1)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, PointerUpReachesTheElementThatGotTheDownWhereverTheFingerIs) {
  PointerEvents* move = MoveButton(nullptr, {400, -200});
  Down(3, Screen({400, -200}));
  EXPECT_EQ(TakeCalls(), Calls{"MovePressed"});
  Move(3, Screen({0, 0}));
  Up(3, Screen({0, 0}));
  EXPECT_EQ(TakeCalls(), Calls{"MoveReleased"});

  // Hidden while held (the level ends): the release still arrives, so nothing stays pressed.
  Down(3, Screen({400, -200}));
  move->gameObject().SetActive(false);
  Frame();
  Up(3, Screen({400, -200}));
  EXPECT_EQ(TakeCalls(), (Calls{"MovePressed", "MoveReleased"}));

  // Lost focus cancels the touch: released, never clicked.
  move->gameObject().SetActive(true);
  MakeButton("Play", nullptr, {0, 0}, {200, 100}, "PlayClicked");
  Down(4, Screen({400, -200}));
  Down(5, Screen({0, 0}));
  input.QueueReleaseAll();
  Frame(2);
  EXPECT_EQ(TakeCalls(), (Calls{"MovePressed", "MoveReleased"}));
}

TEST_F(UiFixture, HoldKeyAndGamepadButtonPressTheMoveButtonAndCountAsOneHoldWithFingers) {
  MoveButton(nullptr, {400, -200});
  input.QueueKeyDown("space");
  Frame(3);
  EXPECT_EQ(TakeCalls(), Calls{"MovePressed"});
  input.QueueKeyUp("space");
  Frame();
  EXPECT_EQ(TakeCalls(), Calls{"MoveReleased"});

  input.QueueKeyDown("gamepad a");
  Frame();
  input.QueueKeyUp("gamepad a");
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"MovePressed", "MoveReleased"}));

  // Key and finger together: pressed once, released when the last of them lets go.
  input.QueueKeyDown("space");
  Frame();
  Down(1, Screen({400, -200}));
  input.QueueKeyUp("space");
  Frame();
  EXPECT_EQ(TakeCalls(), Calls{"MovePressed"});
  Up(1, Screen({400, -200}));
  EXPECT_EQ(TakeCalls(), Calls{"MoveReleased"});

  // Other keys do nothing; a move button under a non-interactable group ignores finger and key,
  // and an inactive one its key.
  input.QueueKeyDown("c");
  Frame();
  auto* group = world.Find("Move")->AddComponent<CanvasGroup>();
  group->interactable = false;
  Down(1, Screen({400, -200}));
  input.QueueKeyDown("space");
  Frame();
  Up(1, Screen({400, -200}));
  input.QueueKeyUp("space");
  Frame();
  group->interactable = true;
  world.Find("Move")->SetActive(false);
  input.QueueKeyDown("space");
  Frame();
  EXPECT_EQ(TakeCalls(), Calls{});
}

}  // namespace
