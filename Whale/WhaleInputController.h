// The player whale's controls. The on-screen joystick's horizontal axis turns the whale, its
// vertical axis makes it rise or dive, and the move button (held down) makes it swim forward
// along its heading; without the button the keyboard's own "Vertical" axis (W/S) drives it
// forward. The arrow keys and a gamepad's left stick feed the same joystick axes, and Space /
// gamepad A press the move button, so the whale plays with touch, keyboard or gamepad alike.
//
// Every frame the whale's rigid body gets its velocity outright, so the whale stops dead when
// the controls are let go. Pitch stays within ±25° (roll is always 0) and, with no finger on
// the joystick, eases back to level. Once the level is failed or completed the body is made
// kinematic and the input no longer moves it (MovePressed/MoveReleased still set "Swim" and
// moveValue). The whale's first swim starts the level's countdown by sending "StartTimer" to the
// active object named "Time", once per level: the first press of the move button, or the first
// forward push of the keyboard's "Vertical" axis, so a player who swims with W is timed too.
//
// The player's stored controls (ControlSettings) are read before the first frame and again on
// the message "ControlsChanged" (the controls dialog): the steering setting scales the turn rate
// (normal is `rotationSpeed` itself), and the inverted setting makes up on the stick dive. Both
// apply to whatever feeds the joystick axes: touch, keys and gamepad alike.
//
// Before its first frame it dresses the whale in the chosen skin: texture, material and scale
// by the game state's selectedWhale; entries the scene left out are skipped. Its own animator and
// rigid body are looked up on creation, so that a press in the very first frame (which comes
// before any first-frame set-up) already sets "Swim". Our engine has no character controller,
// so the unused controller lookup is left out.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Animator;
class Rigidbody;
class SkinnedMeshRenderer;
class Texture2D;
class Material;

class WhaleInputController : public Component {
 public:
  float rotationSpeed = 2;            // degrees per second at full horizontal deflection
  float moveSpeed = 100;              // speed factor for swimming forward and for rising and diving
  Animator* _animator = nullptr;      // found before the first frame (parameter "Swim")
  Material* whaleMaterial = nullptr;  // its main texture becomes the chosen skin; not owned
  std::vector<const Texture2D*> textures;   // skin per whale index; not owned
  std::vector<Material*> materials;         // renderer material per whale index; not owned
  SkinnedMeshRenderer* meshRend = nullptr;  // receives the chosen material; not owned
  Vector2 moveInput;                        // this frame's joystick axes
  bool isMovePressed = false;               // the move button is held
  float moveValue = 0;  // forward drive: 1 while the button is held, else the "Vertical" axis
  Rigidbody* _rigidBody = nullptr;  // found on creation
  bool isTimerStarted = false;      // the countdown has been told to start
  std::array<Vector3, 3> scales{Vector3{1, 1, 0.8f}, Vector3{1, 1, 0.8f}, Vector3{1, 1.1f, 0.8f}};
  float steeringFactor = 1;  // the player's steering setting: the turn rate's factor
  bool invertRise = false;   // the player's setting: up on the stick dives

  // The move button went down: swim; the first press of the level starts the countdown.
  void MovePressed();
  // The move button came up: stop swimming.
  void MoveReleased();
  // Reads the player's stored steering and rise settings again.
  void ControlsChanged();
  // Keeps `angle` (degrees) between `min` and `max` going round the circle, with the result in
  // [0, 360]; with -25 and 25, [25, 155) gives 25 and [155, 335] gives 335.
  static float ClampAngle(float angle, float min, float max);

  void Awake() override;
  void Start() override;
  void Update() override;
  const MethodTable& Methods() const override;

 private:
  void SetSwim(bool value);
  // The countdown starts at the whale's first swim, from any control.
  void StartTimerOnce();
};
