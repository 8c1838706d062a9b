/*
 * Enabling the camera finds the orbit centre, takes the starting pose and starts two independent
 * timers, for the sound and the snapshot. Each update then advances the yaw and rebuilds the whole
 * pose from it. At 359 degrees the orbit ends and the level-complete dialog opens.
 */
#include "Scripts/Camera/LevelCompleteCameraOrbitScript.h"

#include <string>

#include "GameState/Constansts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"

void LevelCompleteCameraOrbitScript::OnEnable() {
  GameObject* car = world().FindWithTag("Car");
  Transform* centre = car ? car->transform().Find("CenterOfMass") : nullptr;
  Transform* viewpoint = car ? car->transform().Find("LevelCompleteCameraPos") : nullptr;
  target = centre;
  if (!centre || !viewpoint) {
    // A null target is what keeps Update idle; returning here also skips the sound and the
    // snapshot.
    target = nullptr;
    return;
  }
  transform().SetPosition(viewpoint->position());
  transform().SetRotation(viewpoint->rotation());
  StartCoroutine(PlaySound());
  StartCoroutine(TakeASnap(world().random.Range(1.0f, 4.0f)));
}

void LevelCompleteCameraOrbitScript::Update() {
  if (stopCamera || !target) return;
  const float dt = world().time.deltaTime;
  Vector3 offset = transform().position() - target->position();
  offset.y = 0;
  // Once on the orbit, the horizontal distance is distance * cos 19°, about 9.46 for 10, so an
  // xspeed of 4 turns some 38 degrees a second.
  x += offset.magnitude() * xspeed * dt;
  y = transform().position().y;
  Quaternion rotation = Quaternion::Euler(kPitch, x, 0);
  transform().SetRotation(rotation);
  transform().SetPosition(target->position() + rotation * Vector3{0, 0, -distance});
  count += dt;
  if (x >= 359) {
    stopCamera = true;
    if (levelCompleteDialog) levelCompleteDialog->SetActive(true);
  }
}

Coroutine LevelCompleteCameraOrbitScript::PlaySound() {
  co_await WaitForSeconds(1);
  if (auto* source = GetComponent<AudioSource>()) source->Play();
}

Coroutine LevelCompleteCameraOrbitScript::TakeASnap(float delay) {
  co_await WaitForSeconds(delay);
  ScreenCapture::CaptureScreenshot(world(),
                                   "Level" + std::to_string(Constansts::levelNum) + "Comp.png");
}
