// Scene-test helpers for the whale, its cameras and the prey fish: a headless world with fresh
// game state, 60 fps frames, the player whale ("Whale": rigid body without gravity, animator,
// controller) and the on-screen controls wired the way the level scene wires them (a joystick
// and a move button whose hold key is Space), so tests drive the whale as a player does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameState/Constansts.h"
#include "Whale/WhaleInputController.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

// Counts the "StartTimer" messages that reach the countdown object.
class TimerProbe : public Component {
 public:
  int started = 0;
  void StartTimer() { ++started; }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("StartTimer", &TimerProbe::StartTimer)};
    return table;
  }
};

struct WhaleRig {
  GameObject* object = nullptr;
  WhaleInputController* controller = nullptr;
  Rigidbody* body = nullptr;
  Animator* animator = nullptr;
};

struct Controls {
  Joystick* joystick = nullptr;
  PointerEvents* moveButton = nullptr;
  Vector2 joystickCentre;  // screen pixels
  float joystickRadius = 0;
  Vector2 moveButtonCentre;
};

// Angles in degrees are equal when they differ by less than `tolerance` round the circle.
inline ::testing::AssertionResult SameAngle(float expected, float actual, float tolerance = 0.01f) {
  float d = std::fabs(Mathf::DeltaAngle(expected, actual));
  if (d < tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << expected << "°, got " << actual << "°";
}

struct WhaleFixture : ::testing::Test {
  World world;
  Input& input = world.Get<Input>();

  WhaleFixture() {
    world.log.echo = false;
    Constansts::Reset();
  }
  ~WhaleFixture() override { Constansts::Reset(); }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
  void Hold(const std::string& key) { input.QueueKeyDown(key); }
  void Unhold(const std::string& key) { input.QueueKeyUp(key); }

  // The player whale at `position` facing `yaw`; call inside world.Build.
  WhaleRig MakeWhale(Vector3 position = {}, float yaw = 0) {
    WhaleRig rig;
    rig.object = world.CreateObject("Whale");
    rig.object->transform().localPosition = position;
    rig.object->transform().SetEulerAngles({0, yaw, 0});
    rig.body = rig.object->AddComponent<Rigidbody>();
    rig.body->useGravity = false;
    rig.object->AddComponent<SphereCollider>();
    rig.animator = rig.object->AddComponent<Animator>();
    rig.controller = rig.object->AddComponent<WhaleInputController>();
    return rig;
  }

  // A full-screen canvas with the joystick bottom left and the move button bottom right, bound
  // to `whale`; call inside world.Build.
  Controls MakeControls(WhaleInputController* whale) {
    Controls c;
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto element = [&](const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
      GameObject* o = world.CreateObject(name, parent);
      o->AddComponent<RectTransform>()->sizeDelta = size;
      o->transform().localPosition = {at.x, at.y, 0};
      o->AddComponent<Image>();
      return o;
    };
    GameObject* stick = element("Joystick", &canvas->transform(), {-440, -200}, {200, 200});
    c.joystick = stick->AddComponent<Joystick>();
    c.joystick->handle =
        element("Handle", &stick->transform(), {0, 0}, {80, 80})->GetComponent<RectTransform>();
    c.moveButton = element("Move", &canvas->transform(), {440, -200}, {160, 160})
                       ->AddComponent<PointerEvents>();
    c.moveButton->onPointerDown.AddListener(whale, "MovePressed");
    c.moveButton->onPointerUp.AddListener(whale, "MoveReleased");
    c.moveButton->holdKey = "space";
    // Canvas units are screen pixels on the 1280 x 720 headless screen.
    c.joystickCentre = {1280 / 2 - 440, 720 / 2 - 200};
    c.joystickRadius = 100;
    c.moveButtonCentre = {1280 / 2 + 440, 720 / 2 - 200};
    return c;
  }
};
