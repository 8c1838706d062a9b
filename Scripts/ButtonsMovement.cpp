/*
 * Holds a flag and a sign for each of two motions, which the press and release handlers set and
 * Update applies once a frame. Moving and turning are independent, so both can happen in one
 * frame. Opposite buttons share a flag and a sign, so the latest press decides the direction.
 */
#include "Scripts/ButtonsMovement.h"

#include "platform/core/Transform.h"

void ButtonsMovement::ForwardButtonPressed() {
  moveVal = 1;
  canMove = true;
}

void ButtonsMovement::ForwardButtonReleased() {
  canMove = false;
}

void ButtonsMovement::ReverseButtonPressed() {
  moveVal = -1;
  canMove = true;
}

void ButtonsMovement::ReverseButtonReleased() {
  canMove = false;
}

void ButtonsMovement::RightButtonPressed() {
  rotationVal = 1;
  canRotate = true;
}

void ButtonsMovement::RightButtonReleased() {
  canRotate = false;
}

void ButtonsMovement::LeftButtonPressed() {
  // Only the sign is stored here, the size comes from `speed`; pressing left while right is held
  // reverses the turn at the next Update.
  rotationVal = -1;
  canRotate = true;
}

void ButtonsMovement::LeftButtonReleased() {
  canRotate = false;
}

void ButtonsMovement::Update() {
  // With `speed` 0.1 and `moveVal` -1 the step is -0.1 along the forward axis, so backward. The
  // move comes before the turn and so follows the heading the object had at the start of this
  // Update.
  if (canMove) transform().Translate(Vector3::forward() * (speed * moveVal), Space::Self);
  if (canRotate) transform().Rotate({0, speed * rotationVal, 0}, Space::Self);
}

const MethodTable& ButtonsMovement::Methods() const {
  // Built on the first call and shared by all instances.
  static const MethodTable table{
      Method("ForwardButtonPressed", &ButtonsMovement::ForwardButtonPressed),
      Method("ForwardButtonReleased", &ButtonsMovement::ForwardButtonReleased),
      Method("ReverseButtonPressed", &ButtonsMovement::ReverseButtonPressed),
      Method("ReverseButtonReleased", &ButtonsMovement::ReverseButtonReleased),
      Method("RightButtonPressed", &ButtonsMovement::RightButtonPressed),
      Method("RightButtonReleased", &ButtonsMovement::RightButtonReleased),
      Method("LeftButtonPressed", &ButtonsMovement::LeftButtonPressed),
      Method("LeftButtonReleased", &ButtonsMovement::LeftButtonReleased)};
  return table;
}
