/*
 * Checks what the UI sends to the renderer, in which order and with which colours, without drawing
 * a pixel. A recorder takes the renderer's place; Draw() passes it to the overlay sources in list
 * order and returns the calls it kept. The tests build a scene, draw it and compare calls by
 * index, so the order in which objects are created is part of what they expect.
 */
#include "UiFixture.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {

// Stands in for the renderer: keeps every call in order.
struct Recording : Overlay2D {
  // Holds either kind of call. A quad leaves box, text and fontSize at their defaults, a text
  // leaves corners, texture and uv. Both overrides fill it by position, so a change in field order
  // must be made there too.
  struct Call {
    std::array<Vector2, 4> corners;
    const Texture2D* texture = nullptr;
    Rect uv;
    Rect box;
    Color color;
    std::string text;
    float fontSize = 0;
  };
  std::vector<Call> calls;
  void DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture, const Rect& uv,
                Color color) override {
    calls.push_back({corners, texture, uv, {}, color, "", 0});
  }
  void DrawText(const std::string& text, const Rect& box, float fontSize, Color color, TextAnchor,
                bool) override {
    calls.push_back({{}, nullptr, {}, box, color, text, fontSize});
  }
};

struct DrawTest : UiFixture {
  // Starts with an empty recorder, so a later Draw() shows only the state at that moment.
  Recording Draw() {
    Recording r;
    for (OverlaySource* s : world.Get<OverlayList>().sources()) s->DrawOverlay(r);
    return r;
  }
};

TEST_F(DrawTest, CanvasesBySortingOrderThenParentsBeforeChildrenWithGroupAlpha) {
  Canvas* top = nullptr;
  world.Build([&] { top = world.CreateObject("Top")->AddComponent<Canvas>(); });
  canvas->sortingOrder = 2;  // the fixture's canvas comes first in the hierarchy but sorts above
  top->sortingOrder = 1;
  Panel("Under", &top->transform(), {}, {50, 50})->GetComponent<Image>()->color = {0, 0, 1, 1};
  GameObject* back = Panel("Back", nullptr, {}, {400, 400});
  back->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* child = Panel("Child", &back->transform(), {}, {100, 100});
  child->AddComponent<CanvasGroup>()->alpha = 0.5f;
  child->GetComponent<Image>()->color = {1, 0, 0, 0.8f};
  auto* label = world.CreateObject("Label", &child->transform())->AddComponent<Text>();
  label->gameObject().AddComponent<RectTransform>();
  label->text = "GO";
  Panel("Hidden", nullptr, {}, {10, 10})->SetActive(false);
  // Neither the inactive panel nor the disabled image may add a call, which keeps the count below
  // at four.
  Panel("Off", nullptr, {}, {10, 10})->GetComponent<Image>()->SetEnabled(false);

  Recording r = Draw();
  ASSERT_EQ(r.calls.size(), 4u);
  EXPECT_EQ(r.calls[0].color, (Color{0, 0, 1, 1}));     // Under, on the lower canvas
  EXPECT_EQ(r.calls[1].color, (Color{1, 1, 1, 0.5f}));  // Back
  // Halving a float is exact, so the result equals 0.2f without a tolerance.
  EXPECT_EQ(r.calls[2].color, (Color{1, 0, 0, 0.2f}));  // Child: 0.8 x 0.5 x 0.5
  EXPECT_EQ(r.calls[3].text, "GO");
  // The label has no group of its own and takes 0.5 x 0.5 from the two above it.
  EXPECT_EQ(r.calls[3].color, (Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(r.calls[1].texture, nullptr);  // no sprite: plain colour
  // Lower left corner of 400 x 400 centred on 1280 x 720: 640 - 200 and 360 - 200.
  EXPECT_EQ(r.calls[1].corners[0], (Vector2{440, 160}));

  // An invisible group draws nothing at all.
  back->GetComponent<CanvasGroup>()->alpha = 0;
  // Child and its label vanish along with Back; only Under on the other canvas is left.
  EXPECT_EQ(Draw().calls.size(), 1u);
}

TEST_F(DrawTest, SpritesTexturesTextSizeAndButtonStates) {
  world.screen.size = {2400, 1080};
  auto texture = Texture2D::Solid(Color::white(), 64, 32, "atlas");
  // The image and the raw image are given plain pointers, so the sprite and texture must outlive
  // the draws below.
  Sprite square{"square", texture.get(), {16, 0, 32, 32}};

  Image* picture = Panel("Picture", nullptr, {}, {200, 100})->GetComponent<Image>();
  picture->sprite = &square;
  picture->preserveAspect = true;
  auto* raw = world.CreateObject("Frame", &canvas->transform())->AddComponent<RawImage>();
  raw->gameObject().AddComponent<RectTransform>();
  raw->texture = texture.get();
  raw->uvRect = {0, 0.5f, 1, 0.5f};
  auto* label = world.CreateObject("Label", &canvas->transform())->AddComponent<Text>();
  label->gameObject().AddComponent<RectTransform>()->sizeDelta = {300, 40};
  label->text = "LEVEL 3";
  label->fontSize = 20;
  Button* play = MakeButton("Play", nullptr, {0, -250}, {200, 100}, "PlayClicked");

  Recording r = Draw();
  ASSERT_EQ(r.calls.size(), 4u);
  EXPECT_EQ(r.calls[0].texture, texture.get());
  // The sprite's pixels as fractions of the 64 x 32 texture: 16 / 64, 0 / 32, 32 / 64 and 32 / 32.
  EXPECT_EQ(r.calls[0].uv, (Rect{0.25f, 0, 0.5f, 1}));
  // A square sprite in a 200 x 100 box keeps its shape: 100 x 100 units, centred, x 1.5.
  EXPECT_EQ(r.calls[0].corners[0], (Vector2{1125, 465}));
  EXPECT_EQ(r.calls[0].corners[2], (Vector2{1275, 615}));
  EXPECT_EQ(r.calls[1].uv, raw->uvRect);
  EXPECT_FLOAT_EQ(r.calls[2].fontSize, 30);
  // 300 x 40 units become 450 x 60 pixels around the centre (1200, 540), so the box starts at 1200
  // - 225 and 540 - 30.
  EXPECT_EQ(r.calls[2].box, (Rect{975, 510, 450, 60}));
  EXPECT_EQ(r.calls[3].color, Color::white());

  Down(0, Screen({0, -250}));
  EXPECT_EQ(Draw().calls[3].color, play->pressedTint);
  // The finger is still down here, so this also shows that the disabled tint wins over the pressed
  // one.
  play->interactable = false;
  EXPECT_EQ(Draw().calls[3].color, play->disabledTint);
}

}  // namespace
