// A headless world with an interface, and helpers that build elements and drive the pointer the
// way a player's finger does (Input::QueuePointer* and a frame).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

// Records the handler calls it receives.
class Recorder : public Component {
 public:
  std::vector<std::string> calls;
  void PlayClicked() { calls.push_back("PlayClicked"); }
  void LevelClicked(int n) { calls.push_back("LevelClicked(" + std::to_string(n) + ")"); }
  void MovePressed() { calls.push_back("MovePressed"); }
  void MoveReleased() { calls.push_back("MoveReleased"); }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("PlayClicked", &Recorder::PlayClicked),
                                   Method("LevelClicked", &Recorder::LevelClicked),
                                   Method("MovePressed", &Recorder::MovePressed),
                                   Method("MoveReleased", &Recorder::MoveReleased)};
    return table;
  }
};

struct UiFixture : ::testing::Test {
  World world;
  Input& input = world.Get<Input>();
  Recorder* recorder = nullptr;
  Canvas* canvas = nullptr;

  UiFixture() {
    world.log.echo = false;
    world.Build([&] {
      recorder = world.CreateObject("Handlers")->AddComponent<Recorder>();
      canvas = world.CreateObject("Canvas")->AddComponent<Canvas>();
    });
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }

  // A raycast-target element with point anchors at the parent's centre: centre at `position`
  // (canvas units from the parent's centre) and `size`.
  GameObject* Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* o = world.CreateObject(name, parent ? parent : &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    o->transform().localPosition = {position.x, position.y, 0};
    o->AddComponent<Image>();
    return o;
  }
  Button* MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                     const std::string& method, MessageArg arg = {}) {
    Button* b = Panel(name, parent, position, size)->AddComponent<Button>();
    b->onClick.AddListener(recorder, method, arg);
    return b;
  }
  PointerEvents* MoveButton(Transform* parent, Vector2 position) {
    auto* pe = Panel("Move", parent, position, {160, 160})->AddComponent<PointerEvents>();
    pe->onPointerDown.AddListener(recorder, "MovePressed");
    pe->onPointerUp.AddListener(recorder, "MoveReleased");
    pe->holdKey = "space";
    return pe;
  }

  // Screen pixels of a canvas point given from the screen's centre (canvas units).
  Vector2 Screen(Vector2 fromCentre) const {
    float s = canvas->scaleFactor();
    return world.screen.size / 2 + fromCentre * s;
  }
  void Down(int finger, Vector2 screen) {
    input.QueuePointerDown(finger, screen);
    Frame();
  }
  void Move(int finger, Vector2 screen) {
    input.QueuePointerMove(finger, screen);
    Frame();
  }
  void Up(int finger, Vector2 screen) {
    input.QueuePointerUp(finger, screen);
    Frame();
  }
  void Tap(Vector2 screen) {
    Down(0, screen);
    Up(0, screen);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(recorder->calls, {}); }
};
