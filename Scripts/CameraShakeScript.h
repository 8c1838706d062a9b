// Shakes a transform (by default its own) on request: for `shakeDuration` seconds of game time
// (the length configured in the scene) its local position jitters randomly within `shakeAmount`
// of where it rested when the component was enabled, and a message object is shown. The last
// offset stays when the shake ends; that is deliberate, the next enable takes it as the rest.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CameraShakeScript : public Component {
 public:
  Transform* camTransform = nullptr;  // the transform shaken; its own when the scene sets none
  float shakeDuration = 0;     // remaining shake time, seconds; the configured length before Awake
  float shakeAmount = 0.7f;    // radius of the random offset, world units
  float decreaseFactor = 1;    // how fast shakeDuration runs down per second of game time
  Vector3 originalPos;         // rest local position of camTransform, taken when enabled
  bool canShake = false;       // a shake is in progress
  float camShakeDuration = 0;  // the configured shake length, remembered on creation
  GameObject* crashText = nullptr;  // shown when a shake starts; not owned, may be unset

  // Starts (or restarts) a shake of the full configured length.
  void ShakeCamera();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  const MethodTable& Methods() const override;
};
