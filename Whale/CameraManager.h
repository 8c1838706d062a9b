// Switches the camera between its follow set-ups: the key "c" disables the enabled follow
// component and enables the next, always in the cycle 0 → 1 → 2 → 0. Component 0 is the one
// the scene enables at the start. A camera with fewer than three follow components skips the
// missing ones in the cycle (nothing is enabled while the cycle sits on a missing index) rather
// than failing.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class CamSmoothFollowScript;

class CameraManager : public Component {
 public:
  // The follow components of this object in component order, collected before the first frame.
  std::vector<CamSmoothFollowScript*> cams;
  int camNum = 0;  // index of the enabled one

  // Disables cams[camNum], moves camNum on (0 → 1 → 2 → 0) and enables the new one.
  void SwitchCamera();

  void Start() override;
  void Update() override;

 private:
  void SetCamEnabled(int index, bool value);
};
