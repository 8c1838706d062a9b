// Moves and turns its object while on-screen buttons are held: forward or reverse along its own
// forward axis by `speed` units per frame, and right or left about its own up axis by `speed`
// degrees per frame. The steps are per frame on purpose (6 units or degrees a second at 60
// frames a second with the default speed). The handlers are bound to the pointer-down and
// pointer-up events of the buttons; a release stops that motion whichever button started it.
#pragma once

#include "platform/core/Component.h"

class ButtonsMovement : public Component {
 public:
  float speed = 0.1f;  // units or degrees per frame

  void ForwardButtonPressed();
  void ForwardButtonReleased();
  void ReverseButtonPressed();
  void ReverseButtonReleased();
  void RightButtonPressed();
  void RightButtonReleased();
  void LeftButtonPressed();
  void LeftButtonReleased();

  void Update() override;
  const MethodTable& Methods() const override;

 private:
  bool canMove = false;
  bool canRotate = false;
  float moveVal = 1;      // +1 forward, -1 reverse
  float rotationVal = 1;  // +1 right, -1 left
};
