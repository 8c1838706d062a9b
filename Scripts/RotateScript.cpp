/*
 * Adds a small turn in each frame while RotateCar has it switched on.
 */
#include "Scripts/RotateScript.h"

#include "platform/core/World.h"

void RotateScript::RotateCar(bool flag) {
  canRotate = flag;
}

void RotateScript::Update() {
  // Independent of frame rate: speed 90 over 0.02 s gives 1.8 degrees.
  if (canRotate) transform().Rotate({0, speed * world().time.deltaTime, 0}, Space::Self);
}

const MethodTable& RotateScript::Methods() const {
  static const MethodTable table{Method("RotateCar", &RotateScript::RotateCar)};
  return table;
}
