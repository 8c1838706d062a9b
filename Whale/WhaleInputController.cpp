/*
 * Steers the player's whale from input: Update turns it, limits its pitch and sets the rigid
 * body's velocity. The move button's messages and the forward axis share moveValue, and
 * isMovePressed decides which of them sets it. The first forward input of either kind starts the
 * level countdown, and a finished level freezes the body.
 */
#include "Whale/WhaleInputController.h"

#include "GameState/Constansts.h"
#include "GameState/ControlSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {
template <class T>
T Pick(const std::vector<T>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
}
}  // namespace

void WhaleInputController::Awake() {
  _animator = GetComponent<Animator>();
  _rigidBody = GetComponent<Rigidbody>();
}

void WhaleInputController::Start() {
  ControlsChanged();
  int index = Constansts::selectedWhale;
  // The length of scales decides which indexes are accepted; textures and materials may be
  // shorter, and a missing entry leaves that part as it was. ControlsChanged has already run, so
  // the controls are set up even on this early return.
  if (index < 0 || index >= static_cast<int>(scales.size())) {
    world().log.Error("Whale: no skin for whale " + std::to_string(index) +
                      ", keeping the default");
    return;
  }
  if (const Texture2D* skin = Pick(textures, index); whaleMaterial && skin)
    whaleMaterial->mainTexture = skin;
  transform().localScale = scales[index];
  if (Material* m = Pick(materials, index); meshRend && m) meshRend->material = m;
}

void WhaleInputController::Update() {
  if (Constansts::isLevelFail || Constansts::isLevelComplete) {
    if (_rigidBody) _rigidBody->isKinematic = true;
    return;
  }
  Input& input = world().Get<Input>();
  float dt = world().time.deltaTime;
  float h = input.GetVirtualAxis("Horizontal");
  float v = input.GetVirtualAxis("Vertical");
  moveInput = {h, v};

  Transform& t = transform();
  t.Rotate({0, h * rotationSpeed * steeringFactor * dt, 0});
  Vector3 e = t.eulerAngles();
  t.SetLocalEulerAngles({ClampAngle(e.x, -25, 25), e.y, 0});
  if (!input.joystickHeld()) {
    Quaternion level = Quaternion::Euler(0, t.eulerAngles().y, 0);
    // At 1/60 s this closes a sixth of the remaining tilt in a frame; from 0.1 s on the factor is
    // held at 1 and the whale is level at once.
    t.localRotation = Quaternion::Lerp(t.localRotation, level, Mathf::Clamp01(dt * 10));
  }

  if (!isMovePressed) {
    moveValue = input.GetAxis("Vertical");
    // Truncated on purpose: only a full forward deflection counts as swimming.
    if (_animator) _animator->SetBool("Swim", static_cast<int>(moveValue) > 0);
    // An axis of 0.4 starts the countdown and moves the whale, though Swim stays false.
    if (moveValue > 0) StartTimerOnce();
  }
  Vector3 f = t.forward();
  const float rise = invertRise ? -v : v;
  // The vertical part does not depend on moveValue, so the whale can rise or sink without swimming
  // forward.
  if (_rigidBody)
    _rigidBody->SetVelocity(
        {f.x * moveValue * moveSpeed, rise * moveSpeed, f.z * moveValue * moveSpeed});
}

void WhaleInputController::MovePressed() {
  isMovePressed = true;
  moveValue = 1;
  SetSwim(true);
  StartTimerOnce();
}

void WhaleInputController::StartTimerOnce() {
  if (isTimerStarted) return;
  isTimerStarted = true;
  if (GameObject* time = world().Find("Time")) time->SendMessage("StartTimer");
}

void WhaleInputController::MoveReleased() {
  isMovePressed = false;
  moveValue = 0;
  SetSwim(false);
}

void WhaleInputController::ControlsChanged() {
  const ControlSettings controls = ControlSettings::Read(world().Get<Prefs>());
  steeringFactor = controls.steeringFactor();
  invertRise = controls.invertRise;
}

void WhaleInputController::SetSwim(bool value) {
  if (_animator) _animator->SetBool("Swim", value);
}

// Works on 0 to 360, so limits of -25 and 25 become 335 and 25, and the result is in that range
// too. A pitch of 40 passes the lower test and comes back as 25; 330, which is -30, fails it and
// comes back as 335; 350 passes both and is kept.
float WhaleInputController::ClampAngle(float angle, float min, float max) {
  angle = Mathf::Repeat(angle, 360);
  min = Mathf::Repeat(min, 360);
  max = Mathf::Repeat(max, 360);

  // Angles past 180 are compared on the far half of the circle.
  float a = angle > 180 ? angle - 180 : angle;
  float m = min > 180 ? min - 180 : min;
  // When the two angles lie on different halves, the test on the reduced values is reversed: 10
  // against 335 becomes 10 < 155, which counts as above the lower limit.
  bool inverse = (min > 180) != (angle > 180);
  if (!(inverse ? a < m : a > m)) angle = min;

  a = angle > 180 ? angle - 180 : angle;
  float x = max > 180 ? max - 180 : max;
  inverse = (angle > 180) != (max > 180);
  if (!(inverse ? a > x : a < x)) angle = max;
  return angle;
}

const MethodTable& WhaleInputController::Methods() const {
  static const MethodTable table{Method("MovePressed", &WhaleInputController::MovePressed),
                                 Method("MoveReleased", &WhaleInputController::MoveReleased),
                                 Method("ControlsChanged", &WhaleInputController::ControlsChanged)};
  return table;
}
