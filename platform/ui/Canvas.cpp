#include "platform/ui/Canvas.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

Vector2 Canvas::screenSize() const {
  return world().Get<Input>().screenSize;
}

float Canvas::scaleFactor() const {
  float screenHeight = screenSize().y;
  // A minimised window reports a zero height; keep the layout finite until it comes back.
  if (screenHeight <= 0 || referenceResolution.y <= 0) return 1;
  return screenHeight / referenceResolution.y;
}

Vector2 Canvas::size() const {
  return screenSize() / scaleFactor();
}

void Canvas::OnEnable() {
  world().Get<UiSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = world().TryGet<UiSystem>()) ui->RemoveCanvas(this);
}
