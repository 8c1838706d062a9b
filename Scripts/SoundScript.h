// A motor sound that follows two wheels: `onSound` is heard while the accelerator is held and
// `offSound` while it is released; both take their pitch from the average rotation speed of the
// two wheels, and a gear change makes a short dip. The driving component calls InputValues every
// frame and ChangeGear on a gear change. Before its first frame it switches its sound objects
// ("Sounds" and "Skid Sound AudioSource", children of its own object) off while the stored
// effects switch reads 1.
//
// The base pitch climbs back only to 0.6 after a gear change has lowered it, not to its
// starting 0.8; that ceiling is deliberate.
#pragma once

#include "platform/core/Component.h"

class AudioSource;
class WheelCollider;

class SoundScript : public Component {
 public:
  AudioSource* onSound = nullptr;
  AudioSource* offSound = nullptr;
  WheelCollider* rearLeft = nullptr;
  WheelCollider* rearRight = nullptr;

  void Start() override;

  // One update of pitch and volume; `inputValue` is not used.
  void InputValues(float inputValue, bool isAccPressed);
  // Starts a gear change; ignored while one is under way.
  void ChangeGear();

  // For tests: the base pitch and whether a gear change is under way.
  float basePitch() const { return pitchOffset; }
  bool changingGear() const { return isChangingGear; }

 private:
  bool Wired() const;
  Coroutine GearChanged(float delay);

  bool pressed = false;
  bool isChangingGear = false;
  float gearValue = 0;
  float MaxEngineRPM = 6000;
  float pitchOffset = 0.8f;
};
