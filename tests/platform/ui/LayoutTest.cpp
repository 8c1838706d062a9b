#include <functional>

#include "UiFixture.h"
#include "platform/math/Quaternion.h"

namespace {

// A failure is reported at the lines in this helper, so the text in what is needed to tell which
// check it came from.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct LayoutCase {
  const char* name;
  // Builds the element under the canvas and returns it; runs at 1280 x 720.
  std::function<RectTransform*(UiFixture&)> build;
  // Two opposite corners are enough for an unrotated rectangle; the test derives the other two
  // from them.
  Vector2 lowerLeft720, upperRight720;    // screen pixels at 1280 x 720
  Vector2 lowerLeft1080, upperRight1080;  // after the screen becomes 2400 x 1080
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

struct LayoutTest : UiFixture, ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, ScreenCornersFollowAnchorsPivotSizeAndPositionAcrossScreenSizes) {
  const LayoutCase& c = GetParam();
  RectTransform* rt = c.build(*this);
  // Corners run counter-clockwise from the lower left: 0 lower left, 1 lower right, 2 upper right,
  // 3 upper left.
  auto corners = rt->GetScreenCorners();
  ExpectNear(corners[0], c.lowerLeft720, "lower left at 720p");
  ExpectNear(corners[2], c.upperRight720, "upper right at 720p");
  ExpectNear(corners[1], {c.upperRight720.x, c.lowerLeft720.y}, "lower right at 720p");
  ExpectNear(corners[3], {c.lowerLeft720.x, c.upperRight720.y}, "upper left at 720p");

  // The phone turns or the window grows: nothing touches the element, it must stay anchored.
  world.screen.size = {2400, 1080};
  // The factor is the height ratio 1080 / 720, not the width ratio 2400 / 1280 = 1.875. The canvas
  // therefore stays 720 units high and widens to 1600. It must be current at once, as no frame is
  // run after the resize.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  corners = rt->GetScreenCorners();
  ExpectNear(corners[0], c.lowerLeft1080, "lower left at 1080p");
  ExpectNear(corners[2], c.upperRight1080, "upper right at 1080p");
}

// Without a parent the element hangs directly under the canvas. Its anchors and pivot stay at
// their defaults, which the first case shows to be the centre.
RectTransform* Element(UiFixture& f, Transform* parent = nullptr) {
  return f.world.CreateObject("E", parent ? parent : &f.canvas->transform())
      ->AddComponent<RectTransform>();
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest,
                         ::testing::Values(LayoutCase{"Centred",
                                                      [](UiFixture& f) {
                                                        RectTransform* rt = Element(f);
                                                        // Centred on (640, 360), so x runs from 540 to 740
                                                        // and y from 310 to 410. At 1.5 pixels per unit it
                                                        // is 300 x 150 around (1200, 540).
                                                        rt->sizeDelta = {200, 100};
                                                        return rt;
                                                      },
                                                      {540, 310},
                                                      {740, 410},
                                                      {1050, 465},
                                                      {1350, 615}},
                                           LayoutCase{"TopRightCorner",
                                                      [](UiFixture& f) {
                                                        RectTransform* rt = Element(f);
                                                        rt->SetAnchors({1, 1}, {1, 1});
                                                        rt->pivot = {1, 1};
                                                        rt->sizeDelta = {100, 50};
                                                        // With anchors and pivot both in the top right
                                                        // corner, the offset is the gap to the edges: the
                                                        // right side is at 1280 - 10 and the top at 720 -
                                                        // 20. On the larger screen the gaps grow to 15 and
                                                        // 30 pixels.
                                                        rt->SetAnchoredPosition({-10, -20});
                                                        return rt;
                                                      },
                                                      {1170, 650},
                                                      {1270, 700},
                                                      {2235, 975},
                                                      {2385, 1050}},
                                           LayoutCase{"StretchedWithMargins",
                                                      [](UiFixture& f) {
                                                        RectTransform* rt = Element(f);
                                                        rt->Stretch();
                                                        // On stretched anchors sizeDelta is added to the
                                                        // parent's size instead of being the size itself:
                                                        // 1280 - 40 by 720 - 40, which leaves a margin of 20
                                                        // on each side, or 30 pixels at 1.5.
                                                        rt->sizeDelta = {-40, -40};
                                                        return rt;
                                                      },
                                                      {20, 20},
                                                      {1260, 700},
                                                      {30, 30},
                                                      {2370, 1050}},
                                           LayoutCase{"ChildAtTopOfBottomLeftPanel",
                                                      [](UiFixture& f) {
                                                        RectTransform* panel = Element(f);
                                                        panel->SetAnchors({0, 0}, {0, 0});
                                                        panel->pivot = {0, 0};
                                                        panel->sizeDelta = {300, 200};
                                                        // The panel covers x 10 to 310 and y 10 to 210, so
                                                        // its top centre, where the child is anchored, is
                                                        // (160, 210).
                                                        panel->SetAnchoredPosition({10, 10});
                                                        RectTransform* rt =
                                                            Element(f, &panel->transform());
                                                        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
                                                        rt->pivot = {0.5f, 1};
                                                        rt->sizeDelta = {50, 20};
                                                        // The child's top is at 210 - 5 = 205 and its bottom
                                                        // 20 lower; its width of 50 is centred on 160,
                                                        // giving 135 to 185. Both rectangles scale by 1.5,
                                                        // hence the half pixels.
                                                        rt->SetAnchoredPosition({0, -5});
                                                        return rt;
                                                      },
                                                      {135, 185},
                                                      {185, 205},
                                                      {202.5f, 277.5f},
                                                      {277.5f, 307.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, LocalPositionIsTheTruthAndAnchoredPositionIsDerivedFromIt) {
  RectTransform* root =
      world.CreateObject("Root", &canvas->transform())->AddComponent<RectTransform>();
  // The root fills the canvas at any screen size, so the dialog's local origin remains the middle
  // of the screen.
  root->Stretch();
  auto* dialog = world.CreateObject("Dialog", &root->transform())->AddComponent<RectTransform>();
  dialog->sizeDelta = {600, 400};
  // Off screen below, as a dialog waits before its slide-in...
  dialog->transform().localPosition = {0, -620, 0};
  // The top edge is at 360 - 620 + 200 = -60, so even the highest part is below the screen.
  EXPECT_LT(dialog->GetScreenCorners()[2].y, 0);
  // ...and the slide-in's end, local (0, 0, 0), centres it whatever the screen.
  dialog->transform().localPosition = {0, 0, 0};
  ExpectNear(dialog->GetScreenCorners()[0], {340, 160}, "centred at 720p");
  world.screen.size = {2400, 1080};
  // 600 x 400 units are 900 x 600 pixels here, so the corner is at 1200 - 450 and 540 - 300.
  ExpectNear(dialog->GetScreenCorners()[0], {750, 240}, "centred at 1080p");

  // Anchored to the bottom-left corner, the anchored position is measured from that corner.
  world.screen.size = {1280, 720};
  dialog->SetAnchors({0, 0}, {0, 0});
  dialog->SetAnchoredPosition({350, 260});
  // Local position counts from the parent's centre, which is 640 right of and 360 above the
  // anchored corner.
  EXPECT_FLOAT_EQ(dialog->transform().localPosition.x, 350 - 640);
  EXPECT_FLOAT_EQ(dialog->transform().localPosition.y, 260 - 360);
  // A position tween moves localPosition; the anchored position reads the move back.
  dialog->transform().localPosition.y += 15;
  EXPECT_FLOAT_EQ(dialog->anchoredPosition().y, 275);
  Rect r = dialog->rect();
  // The rectangle is relative to the element's own pivot, so neither the anchors nor the moves
  // above change it.
  EXPECT_EQ(r, (Rect{-300, -200, 600, 400}));
}

TEST_F(UiFixture, ScaleAndZRotationApplyToCornersAndHitTests) {
  auto* rt = world.CreateObject("E", &canvas->transform())->AddComponent<RectTransform>();
  rt->sizeDelta = {200, 100};
  Vector2 centre{640, 360};
  // 80 above the centre is outside the unrotated element, whose half height is 50, but inside once
  // the 200 side stands upright with a half height of 100.
  Vector2 above = centre + Vector2{0, 80};
  EXPECT_FALSE(rt->ContainsScreenPoint(above));

  rt->transform().localScale = {0.5f, 0.5f, 1};
  ExpectNear(rt->GetScreenCorners()[0], {590, 335}, "half size");
  // At half scale the half width is 50, so a point 60 to the side, inside at full size, must now
  // miss.
  EXPECT_FALSE(rt->ContainsScreenPoint(centre + Vector2{60, 0}));

  // Scale goes back to one first, so that the checks below see the rotation alone.
  rt->transform().localScale = {1, 1, 1};
  rt->transform().SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter, the long side stands upright.
  EXPECT_TRUE(rt->ContainsScreenPoint(above));
  EXPECT_FALSE(rt->ContainsScreenPoint(centre + Vector2{80, 0}));
  auto c = rt->GetScreenCorners();
  // After the turn corner 0 is no longer the lower left one on screen, so the differences can be
  // negative and only their size is compared.
  EXPECT_NEAR(std::fabs(c[0].x - c[2].x), 100, 1e-3f);
  EXPECT_NEAR(std::fabs(c[0].y - c[2].y), 200, 1e-3f);

  // A scale of zero (a button popping in from nothing) is never hit and never divides by zero.
  rt->transform().localScale = {0, 0, 1};
  // The centre lies inside at any other scale, so a miss here can only come from the zero scale.
  EXPECT_FALSE(rt->ContainsScreenPoint(centre));
}

// On every shape from 4:3 to 21:9 the whole reference layout fits the safe area: the canvas
// scales by whichever of width or height is the tighter fit, its rectangle is the safe area, and
// an element in its top left corner keeps that corner's distance from the safe area's.
TEST_F(UiFixture, TheCanvasFitsTheReferenceLayoutIntoTheSafeAreaOfEveryShape) {
  struct Case {
    const char* name;
    Vector2 screen;
    ScreenInsets insets;
    float cornerRadius;
    float scale;
    Vector2 canvasSize;
    Vector2 cornerElement;  // upper-left corner of the element, screen pixels
  };
  const Case cases[] = {
      {"16:9", {1280, 720}, {}, 0, 1, {1280, 720}, {24, 700}},
      {"4:3 tablet", {2048, 1536}, {}, 0, 1.6f, {1280, 960}, {38.4f, 1504}},
      {"16:10 tablet", {2560, 1600}, {}, 0, 2, {1280, 800}, {48, 1560}},
      {"19.5:9 cutout", {2340, 1080}, {136, 0, 0, 0}, 0, 1.5f, {2204 / 1.5f, 720}, {172, 1050}},
      {"20:9 rounded", {2400, 1080}, {}, 118, 1.5f, {2164 / 1.5f, 720}, {154, 1050}},
      {"21:9 both", {2520, 1080}, {110, 0, 0, 0}, 96, 1.5f, {2314 / 1.5f, 720}, {146, 1050}},
      // A window shrunk below the cutout it was given: the insets are not believed.
      {"tiny window", {200, 120}, {136, 0, 0, 0}, 0, 0.15625f, {1280, 768}, {3.75f, 116.875f}},
      {"minimised", {0, 0}, {}, 0, 1, {0, 0}, {24, -20}},
  };
  RectTransform* corner = Element(*this);
  corner->Place({0, 1}, {0, 1}, {24, -20}, {100, 50});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.screen.size = c.screen;
    world.screen.safeInsets = c.insets.ClearOfCorners(c.cornerRadius, c.screen);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas->size(), c.canvasSize, "canvas size");
    ExpectNear(corner->GetScreenCorners()[3], c.cornerElement, "corner element");
  }
}

// A backdrop covers the whole screen, cutout included, wherever its parent has moved; a dialog
// frame keeps its panel to the screen's height, so that a slide of -720 leaves a 4:3 screen too.
TEST_F(UiFixture, BackdropsFillTheScreenAndDialogFramesScaleToItsHeight) {
  world.screen.size = {2048, 1536};
  world.screen.safeInsets = {100, 0, 0, 0};
  RectTransform* root = Element(*this);
  root->Stretch();
  root->frameHeight = 720;
  root->transform().localPosition.x += 40;  // a parent on the move does not move the backdrop
  RectTransform* backdrop = Element(*this, &root->transform());
  backdrop->FillScreen();
  ExpectNear(backdrop->GetScreenCorners()[0], {0, 0}, "backdrop lower left");
  ExpectNear(backdrop->GetScreenCorners()[2], {2048, 1536}, "backdrop upper right");

  root->transform().localPosition.x -= 40;
  RectTransform* panel = Element(*this, &root->transform());
  panel->sizeDelta = {640, 380};
  // The safe area is 1948 x 1536 pixels: 1.5219 pixels a canvas unit, 2.1333 a frame unit.
  const float unit = 1536 / 720.0f;
  ExpectNear(panel->GetScreenCorners()[0], {1074 - 320 * unit, 768 - 190 * unit}, "centred");
  panel->transform().localPosition.y = -650;
  EXPECT_LT(panel->GetScreenCorners()[2].y, 0);  // wholly below the screen
  EXPECT_NEAR(root->rect().height, 720, 1e-3f);
}

}  // namespace
