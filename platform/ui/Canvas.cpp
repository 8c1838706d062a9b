/*
 * Turns the screen's safe area into a canvas's scale and size, and tells the interface system when
 * a canvas comes into use or leaves it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

const Screen& Canvas::screen() const {
  return world().screen;
}

float Canvas::scaleFactor() const {
  return ScaleFactorFor(screen(), referenceResolution);
}

float Canvas::ScaleFactorFor(const Screen& screen, Vector2 reference) {
  const Rect safe = screen.safeArea();
  // A minimised window reports a zero size; keep the layout finite until it comes back.
  if (safe.width <= 0 || safe.height <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  return std::min(safe.width / reference.x, safe.height / reference.y);
}

Vector2 Canvas::size() const {
  const Rect safe = screen().safeArea();
  return Vector2{safe.width, safe.height} / scaleFactor();
}

void Canvas::OnEnable() {
  world().Get<UiSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
  // Unlike OnEnable, this copes with a world that has no interface system: there is then no list
  // to leave.
  if (UiSystem* ui = world().TryGet<UiSystem>()) ui->RemoveCanvas(this);
}
