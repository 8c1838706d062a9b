// Turns its object steadily about its own up axis, `speed` degrees per second of game time,
// while switched on by RotateCar(true) (bound in the scene); it starts switched off, and
// RotateCar(false) stops it at once where it is.
#pragma once

#include "platform/core/Component.h"

class RotateScript : public Component {
 public:
  float speed = 1;  // degrees per second

  void RotateCar(bool flag);
  void Update() override;
  const MethodTable& Methods() const override;

 private:
  bool canRotate = false;
};
