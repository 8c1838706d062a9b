// An overhead camera: every frame after all updates it hangs `distance` above its target (the
// child "COM" of the object tagged "Car") and looks straight down, turning with the target's
// heading and roll. Without such a target it does nothing.
#pragma once

#include "platform/core/Component.h"

class TopViewCameraScript : public Component {
 public:
  float distance = 10;               // height above the target
  Transform* target = nullptr;       // found before the first frame; not owned
  Transform* m_transform = nullptr;  // own transform, taken when enabled

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
};
