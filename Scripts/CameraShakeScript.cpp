/*
 * ShakeCamera sets a flag and refills the countdown from the length saved in Awake, and Update
 * spends it frame by frame. Awake has to come before OnEnable, which reads the transform chosen
 * there.
 */
#include "Scripts/CameraShakeScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void CameraShakeScript::Awake() {
  if (!camTransform) camTransform = &transform();
  camShakeDuration = shakeDuration;
}

void CameraShakeScript::OnEnable() {
  originalPos = camTransform->localPosition;
}

void CameraShakeScript::ShakeCamera() {
  if (crashText) crashText->SetActive(true);
  canShake = true;
  shakeDuration = camShakeDuration;
}

void CameraShakeScript::Update() {
  if (!canShake) return;
  if (shakeDuration > 0) {
    // Each offset starts from the rest position, not from the last offset, so the shake cannot
    // drift away.
    camTransform->localPosition = originalPos + world().random.insideUnitSphere() * shakeAmount;
    // A length of 0.5 with a `decreaseFactor` of 2 lasts 0.25 s.
    shakeDuration -= world().time.deltaTime * decreaseFactor;
  } else {
    canShake = false;
  }
}

const MethodTable& CameraShakeScript::Methods() const {
  static const MethodTable table{Method("ShakeCamera", &CameraShakeScript::ShakeCamera)};
  return table;
}
