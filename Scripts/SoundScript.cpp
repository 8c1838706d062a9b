/*
 * Turns wheel rotation and the accelerator state into the pitch and volume of two audio sources.
 * InputValues does the regular work; ChangeGear takes the sources over for 0.1 s by raising
 * isChangingGear, and GearChanged hands them back. Both entry points do nothing until the two
 * sources and two wheels are set.
 */
#include "Scripts/SoundScript.h"

#include <algorithm>
#include <cmath>

#include "GameState/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/Prefs.h"

void SoundScript::Start() {
  if (world().Get<Prefs>().GetInt(PrefKeys::Sfx, 0) != 1) return;
  for (const char* name : {"Sounds", "Skid Sound AudioSource"})
    if (Transform* child = transform().Find(name)) child->gameObject().SetActive(false);
}

bool SoundScript::Wired() const {
  return onSound && offSound && rearLeft && rearRight;
}

void SoundScript::InputValues(float /*inputValue*/, bool isAccPressed) {
  if (isChangingGear || !Wired()) return;
  const float r = (rearLeft->rpm + rearRight->rpm) * 0.5f;
  // At an average of 600 rpm s is 0.5, so with the base pitch at 0.8 onSound gets 1.3 and offSound
  // 1.05.
  const float s = r / MaxEngineRPM * 5;
  onSound->pitch = std::clamp(pitchOffset + s, 0.6f, 1.4f);
  offSound->pitch = std::clamp(s + (pitchOffset - 0.25f), 0.35f, 1.4f);
  const float dt = world().time.deltaTime;
  if (pitchOffset < 0.8f) pitchOffset = std::clamp(pitchOffset + dt * 0.1f, 0.0f, 0.6f);

  if (isAccPressed && !pressed) {
    pressed = true;
    onSound->volume = std::clamp(std::fabs(onSound->pitch - 0.8f), 0.06f, 0.6f);
  } else if (!isAccPressed && pressed) {
    pressed = false;
  }
  if (pressed) {
    offSound->volume = 0;
    onSound->volume = std::clamp(onSound->volume + dt, 0.3f, 0.6f);
  } else {
    offSound->volume = 0.25f;
    // The upper bound cuts a louder volume to 0.08 in the first released frame; from there it
    // fades to 0.06.
    onSound->volume = std::clamp(onSound->volume - dt * 0.1f, 0.06f, 0.08f);
  }
}

void SoundScript::ChangeGear() {
  if (isChangingGear || !Wired()) return;
  isChangingGear = true;
  offSound->volume = 0.4f;
  onSound->volume = 0;
  onSound->pitch -= 0.2f;
  pitchOffset -= 0.2f;
  StartCoroutine(GearChanged(0.1f));
}

Coroutine SoundScript::GearChanged(float delay) {
  co_await WaitForSeconds(delay);
  offSound->volume = 0;
  offSound->pitch = 1.2f;
  onSound->volume -= 0.1f;
  gearValue = 1.8f;
  isChangingGear = false;
}
