// Puts the level's joystick and move button on the sides the player chose: as the scene placed
// them (joystick on the left, move button on the right), or, left-handed, each mirrored to the
// other side, at the same distance from its edge and the same size, so the joystick's radius and
// dead zone stay as they are. The stored setting (ControlSettings) is read before the first
// frame and again on the message "ControlsChanged" (the controls dialog). Both elements are
// anchored at a point (not stretched), as the HUD places them.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class RectTransform;

class ControlsLayoutScript : public Component {
 public:
  RectTransform* joystick = nullptr;
  RectTransform* moveButton = nullptr;

  void Awake() override;
  void Start() override;
  void ControlsChanged();
  const MethodTable& Methods() const override;

 private:
  // An element's placement as the scene made it.
  struct Placement {
    RectTransform* element = nullptr;
    Vector2 anchor, pivot, position, size;
  };
  static Placement Record(RectTransform* element);
  static void Put(const Placement& p, bool mirrored);

  Placement joystickPlacement_, moveButtonPlacement_;
};
