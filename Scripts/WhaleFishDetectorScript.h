// Marks the whale's fish-detecting volume. It reacts to nothing: eating is the work of the
// whale's CollisionDetectionScript, and fish-eating levels hide this detector altogether.
#pragma once

#include "platform/core/Component.h"

class WhaleFishDetectorScript : public Component {
 public:
  // Deliberately ignores every contact, prey fish included.
  void OnTriggerEnter(Collider& other) override;
};
