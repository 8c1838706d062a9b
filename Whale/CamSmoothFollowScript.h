// The follow camera: every frame after all updates it trails its target (the whale) from behind
// and above, swinging round towards the direction the target travels (or towards its heading),
// keeping `distance` behind it, easing towards `height` above it and aiming a little above it.
//
// Several of these may sit on one camera object with different settings; only enabled ones run,
// and each re-seeds its smoothing from the target whenever it is enabled (CameraManager cycles
// them). A frame time of 0 skips the velocity estimate instead of dividing by zero; the camera
// then only follows the target's position and keeps its yaw and height.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CamSmoothFollowScript : public Component {
 public:
  float distance = 10;           // horizontal distance behind the target along the camera's yaw
  float height = 5;              // height of the camera above the target
  float viewHeightRatio = 0.5f;  // the camera aims height × this above the target
  float heightDamping = 2;       // 1/s: how fast the height approaches the wanted height
  float rotationDamping = 3;     // 1/s: how fast the yaw approaches the wanted yaw
  bool followVelocity = true;    // swing towards the direction of travel (else the heading)
  float velocityDamping = 5;     // 1/s: how fast the smoothed velocity follows the measured one
  Transform* target = nullptr;   // the object to follow; not owned, set by the scene

  Vector3 m_smoothLastPos;           // target position seen by the previous step
  Vector3 m_smoothVelocity;          // smoothed horizontal velocity of the target
  float m_smoothTargetAngle = 0;     // wanted yaw in degrees
  Transform* m_transform = nullptr;  // own transform, taken when enabled

  // Seeds the smoothing from the target: its position, its forward × 2 and its yaw. Does
  // nothing without a target.
  void ResetSmoothFollow();
  // One follow step on this frame's scaled time; does nothing without a target.
  void DoSmoothFollow();

  void OnEnable() override;
  void LateUpdate() override;
};
