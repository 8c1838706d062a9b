/*
 * Each LateUpdate lays out the area afresh and stores its bounds as fractions of the screen: 480
 * pixels of a 1920-pixel width become 0.25.
 */
#include "platform/ui/UiViewport.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

void UiViewport::LateUpdate() {
  auto* camera = gameObject().GetComponent<Camera>();
  const Vector2 screen = world().screen.size;
  if (!camera || !area || screen.x <= 0 || screen.y <= 0) return;
  const Rect r = ui_layout::Resolve(area->gameObject()).ScreenBounds();
  camera->rect = {r.x / screen.x, r.y / screen.y, r.width / screen.x, r.height / screen.y};
}
