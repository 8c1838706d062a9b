/*
 * Builds small screens of buttons, a joystick and backdrops, then compares the faults LayoutCheck
 * reports with the expected text. The fixture fixes the screen size and cutout so that every
 * rectangle can be worked out by hand. The first test runs a table of cases on one shared canvas,
 * emptying it before each build, and checks both the number of faults and their wording. The
 * second test looks up single elements and checks their rectangle and flags directly.
 */
#include "platform/ui/LayoutCheck.h"

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Joystick.h"

namespace {

struct LayoutCheckTest : UiFixture {
  LayoutCheckTest() {
    // A cutout on the left: the canvas is the 1280 x 720 to its right, one pixel a unit.
    world.screen.size = {1380, 720};
    // The canvas centre falls at pixel (100 + 640, 360) = (740, 360). A centred element at canvas
    // (x, y) therefore has its centre at pixel (740 + x, 360 - y), since canvas y runs up and the
    // reported rectangles run down.
    world.screen.safeInsets = {100, 0, 0, 0};
  }
  std::string Faults() {
    std::string all;
    // Each fault ends in a newline, which the table test relies on to count them.
    for (const std::string& f : LayoutCheck(world).Faults()) all += f + "\n";
    return all;
  }
  // A panel covering the whole safe area and taking its touches, as a dialog's backdrop does.
  GameObject* Backdrop() {
    // Once stretched, the size is measured against the parent's, so zero means no margin on any
    // side.
    GameObject* bg = Panel("BG", nullptr, {0, 0}, {0, 0});
    bg->GetComponent<RectTransform>()->Stretch();
    return bg;
  }
};

// Each case builds a screen; the check must name exactly the faults a finger would meet.
TEST_F(LayoutCheckTest, NamesTheElementsAFingerCannotUseAndNoOthers) {
  struct Case {
    const char* name;
    std::function<void(LayoutCheckTest&)> build;
    // Substrings, one a fault; none for a layout that holds.
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"apart and inside",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {-200, 0}, {100, 100}, "PlayClicked");
         f.MakeButton("B", nullptr, {200, 0}, {100, 100}, "PlayClicked");
       },
       {}},
      {"past the right edge",
       [](LayoutCheckTest& f) {
         // The centre is at x = 740 + 640 = 1380, so the button spans 1330 to 1430 and half of it
         // lies past the edge.
         f.MakeButton("A", nullptr, {640, 0}, {100, 100}, "PlayClicked");
       },
       {"Canvas/A [1330, 310, 100, 100] is cut by the edge of the screen [0, 0, 1380, 720]"}},
      {"wholly off the bottom",
       [](LayoutCheckTest& f) {
         // Its top is at 360 + 600 - 50 = 910, below the 720 pixel screen, so no part of it shows.
         f.MakeButton("A", nullptr, {0, -600}, {100, 100}, "PlayClicked");
       },
       {"Canvas/A [690, 910, 100, 100] is off the screen"}},
      {"under the cutout",
       [](LayoutCheckTest& f) {
         // It spans x = 30 to 130: inside the screen, but its first 70 pixels lie in the cutout.
         f.MakeButton("A", nullptr, {-660, 0}, {100, 100}, "PlayClicked");
       },
       {"Canvas/A [30, 310, 100, 100] is cut by the safe area [100, 0, 1280, 720]"}},
      {"overlapping",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
         // The move button starts at x = 840 - 80 = 760 while A ends at 790, so they share a strip
         // 30 pixels wide.
         f.MoveButton(nullptr, {100, 0});
       },
       {"Canvas/A [690, 310, 100, 100] overlaps Canvas/Move [760, 280, 160, 160]"}},
      {"the joystick counts too",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
         f.Panel("Stick", nullptr, {50, 50}, {100, 100})->AddComponent<Joystick>();
       },
       {"Canvas/A [690, 310, 100, 100] overlaps Canvas/Stick"}},
      {"edges that only touch",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
         // A ends at x = 790, exactly where B begins; a shared edge is no overlap.
         f.MakeButton("B", nullptr, {100, 0}, {100, 100}, "PlayClicked");
       },
       {}},
      {"covered by a dialog's backdrop",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
         f.MakeButton("B", nullptr, {50, 0}, {100, 100}, "PlayClicked");
         f.Backdrop();
         // A and B overlap by 50 pixels, but both lie under the backdrop, so no fault is expected.
         // Ok is added after it and stays usable.
         f.MakeButton("Ok", nullptr, {0, -200}, {100, 100}, "PlayClicked");
       },
       {}},
      {"over a backdrop that takes taps itself",
       [](LayoutCheckTest& f) {
         f.Backdrop()->AddComponent<Button>()->onClick.AddListener(f.recorder, "PlayClicked");
         f.MakeButton("Ok", nullptr, {0, 0}, {100, 100}, "PlayClicked");
       },
       {}},
      {"behind a backdrop, still cut",
       [](LayoutCheckTest& f) {
         f.Backdrop();
         f.MakeButton("A", nullptr, {640, 0}, {100, 100}, "PlayClicked");
       },
       {"Canvas/A [1330, 310, 100, 100] is cut by the edge of the screen"}},
      {"nested in another button",
       [](LayoutCheckTest& f) {
         Button* card = f.MakeButton("Card", nullptr, {0, 0}, {300, 200}, "PlayClicked");
         // Unlock lies wholly inside Card and is its child, so this overlap is expected to pass.
         f.MakeButton("Unlock", &card->transform(), {0, -50}, {150, 50}, "PlayClicked");
       },
       {}},
      {"overlapping a button that cannot be pressed",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked")->interactable = false;
         f.MakeButton("B", nullptr, {50, 0}, {100, 100}, "PlayClicked");
       },
       {}},
      {"scaled to nothing",
       [](LayoutCheckTest& f) {
         f.MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
         f.MakeButton("B", nullptr, {0, 0}, {100, 100}, "PlayClicked")->transform().localScale = {};
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Build([&] {
      // Counting down keeps the remaining indices valid even if a child leaves the list as it is
      // destroyed.
      for (int i = canvas->transform().childCount(); i-- > 0;)
        world.Destroy(&canvas->transform().GetChild(i)->gameObject());
    });
    // Destroyed objects go at the end of a frame, so one must pass or the previous case's elements
    // could still be checked.
    Frame();
    world.Build([&] { c.build(*this); });
    const std::string found = Faults();
    size_t lines = 0;
    for (char ch : found) lines += ch == '\n';
    // No case expects more than one fault, so a matching count together with the substring search
    // rules out any extra fault.
    EXPECT_EQ(lines, c.faults.size()) << found;
    for (const std::string& f : c.faults) EXPECT_NE(found.find(f), std::string::npos) << found;
  }
}

// Elements carry their rectangle the way a screenshot shows them: pixels from the top left.
TEST_F(LayoutCheckTest, RectanglesAreScreenPixelsFromTheTopLeft) {
  Button* b = MakeButton("A", nullptr, {0, 0}, {100, 100}, "PlayClicked");
  LayoutCheck check(world);
  const LayoutElement* e = check.Find(&b->gameObject());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->rect, (Rect{690, 310, 100, 100}));
  EXPECT_TRUE(e->interactable);
  EXPECT_FALSE(e->covered);
  const LayoutElement* root = check.Find(&canvas->gameObject());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->rect, (Rect{100, 0, 1280, 720}));  // the canvas is the safe area
  EXPECT_FALSE(root->interactable);
}

}  // namespace
