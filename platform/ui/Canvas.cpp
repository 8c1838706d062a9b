#include "platform/ui/Canvas.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

Vector2 Canvas::screenSize() const {
  return world().screen.size;
}

float Canvas::ScaleFactorFor(Vector2 screenSize, float referenceHeight) {
  // A minimised window reports a zero height; keep the layout finite until it comes back.
  if (screenSize.y <= 0 || referenceHeight <= 0) return 1;
  return screenSize.y / referenceHeight;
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
