// The showcase camera of a won level. Each time its object is enabled it jumps to the
// viewpoint the player object (tagged "Car") carries as its child "LevelCompleteCameraPos",
// plays its own audio source a second later (whatever the sound-effects switch), takes a
// snapshot of the screen after 1 to 4 s, and flies once around the player's child
// "CenterOfMass" at `distance`, looking down on it at 19 degrees. When the orbit angle reaches
// 359 the camera stops where it is and activates the level-complete screen.
//
// The orbit rate is `xspeed` times the camera's horizontal distance from the orbit centre
// (degrees per second per unit), read before each frame's move, so the orbit turns the same
// way and completes wherever the level lies in the world. The angle is not reset when the
// camera is enabled again: a finished orbit stays finished and the camera then rests at the
// viewpoint. Without the player object or either child the camera keeps its pose and does not
// orbit. The snapshot is written to "Level<levelNum>Comp.png" in the app's data folder (a
// headless run only logs the name). The camera reads no touches.
#pragma once

#include "platform/core/Component.h"

class GameObject;
class Transform;

class LevelCompleteCameraOrbitScript : public Component {
 public:
  float xspeed = 0;
  float yspeed = 0;  // declared for the scene; the orbit does not use it
  float distance = 10;
  Transform* target = nullptr;  // the orbit centre, found each time the camera is enabled
  GameObject* levelCompleteDialog = nullptr;

  static constexpr float kPitch = 19;  // degrees below the horizontal

  void OnEnable() override;
  void Update() override;

  Coroutine PlaySound();
  Coroutine TakeASnap(float delay);

  float angle() const { return x; }
  bool stopped() const { return stopCamera; }

 private:
  float x = 0;  // orbit yaw, degrees
  float y = 0;  // the camera's height, recorded only
  bool stopCamera = false;
  float count = 0;  // seconds of orbiting
};
