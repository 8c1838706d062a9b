/*
 * Builds the map from an element's own units to screen pixels and answers point and bounds queries
 * on the result. Resolve gathers the parent chain, takes its starting space from the outermost
 * canvas, or from the screen's safe area when there is none, and folds ChildSpace over the
 * descendants. Each step needs the finished space of its parent, so the order cannot change. The
 * UiSpace queries work only from the stored rectangle and map, so a space does not follow later
 * changes to its object.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::Invert(Affine2& out) const {
  float det = a * d - b * c;
  // The determinant is the area scale, so a uniform scale below about 0.000001 already counts as
  // squashed; returning here also avoids dividing by zero.
  if (std::fabs(det) < 1e-12f) return false;
  Affine2 inv{d / det, -b / det, -c / det, a / det, 0, 0};
  // The offset is undone after the linear part: with scale 2 and tx 10, inv.a is 0.5 and inv.tx is
  // -5, so 10 maps back to 0.
  inv.tx = -(inv.a * tx + inv.c * ty);
  inv.ty = -(inv.b * tx + inv.d * ty);
  out = inv;
  return true;
}

std::array<Vector2, 4> UiSpace::ScreenCorners() const {
  float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  return {toScreen.Apply({x0, y0}), toScreen.Apply({x1, y0}), toScreen.Apply({x1, y1}),
          toScreen.Apply({x0, y1})};
}

Rect UiSpace::ScreenBounds() const {
  auto corners = ScreenCorners();
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UiSpace::ScreenCentre() const {
  return toScreen.Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

bool UiSpace::ContainsScreenPoint(Vector2 screen) const {
  Affine2 inv;
  if (!toScreen.Invert(inv)) return false;
  // Testing in local units keeps the check exact for a turned element, whose ScreenBounds would
  // also take in points outside it.
  Vector2 p = inv.Apply(screen);
  return rect.Contains(p.x, p.y);
}

namespace ui_layout {
namespace {
// The rectangle `area` of the screen (pixels, origin bottom left) at `scale` pixels per unit:
// canvas units around its centre.
UiSpace AreaSpace(Rect area, float scale) {
  // A 1920 x 1080 area at scale 2 becomes 960 x 540 units, with x running from -480 to 480. The
  // scale must not be zero.
  const Vector2 size = Vector2{area.width, area.height} / scale;
  return {{-size.x / 2, -size.y / 2, size.x, size.y},
          {scale, 0, 0, scale, area.x + area.width / 2, area.y + area.height / 2}};
}

UiSpace WholeScreen(const Screen& screen, float scale) {
  return AreaSpace({0, 0, screen.size.x, screen.size.y}, scale);
}

// The root canvas above `object` (itself included), or nullptr.
const Canvas* RootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  // Later matches overwrite earlier ones, so the outermost canvas wins.
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}
}  // namespace

bool IsRootCanvas(const GameObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

UiSpace CanvasSpace(const Canvas& canvas) {
  return AreaSpace(canvas.screen().safeArea(), canvas.scaleFactor());
}

UiSpace ScreenSpace(const GameObject& object) {
  if (const Canvas* canvas = RootCanvasOf(object))
    return WholeScreen(canvas->screen(), canvas->scaleFactor());
  const Screen& screen = object.world().screen;
  return WholeScreen(screen, Canvas::ScaleFactorFor(screen));
}

UiSpace ChildSpace(const UiSpace& parent, GameObject& child) {
  const Rect& p = parent.rect;
  Rect rect = p;
  float units = 1;  // parent units per unit of the child's own
  RectTransform* rt = child.GetComponent<RectTransform>();
  // Returns before the anchors and the transform are read, so the parent's map and the child's own
  // position, rotation and scale have no effect.
  if (rt && rt->fillScreen) return ScreenSpace(child);
  if (rt) {
    Vector2 size{(rt->anchorMax.x - rt->anchorMin.x) * p.width + rt->sizeDelta.x,
                 (rt->anchorMax.y - rt->anchorMin.y) * p.height + rt->sizeDelta.y};
    Vector2 reference{
        p.x + (rt->anchorMin.x + (rt->anchorMax.x - rt->anchorMin.x) * rt->pivot.x) * p.width,
        p.y + (rt->anchorMin.y + (rt->anchorMax.y - rt->anchorMin.y) * rt->pivot.y) * p.height};
    // Must precede the reading of localPosition below, so that the map is built from the updated
    // transform.
    rt->FollowAnchorReference(reference);
    if (rt->frameHeight > 0 && size.y > 0) {
      // A 200 x 100 element with frameHeight 50 gets units 2 and a 100 x 50 rectangle; the doubled
      // axes below keep its size on screen.
      units = size.y / rt->frameHeight;
      size = size / units;
    }
    rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  }
  const Transform& t = child.transform();
  // The rotation is applied to the scaled axes and projected onto the screen plane, so a z turn
  // rotates the element and anything else merely foreshortens it.
  Vector3 ex = t.localRotation * Vector3{t.localScale.x * units, 0, 0};
  Vector3 ey = t.localRotation * Vector3{0, t.localScale.y * units, 0};
  Affine2 local{ex.x, ex.y, ey.x, ey.y, t.localPosition.x, t.localPosition.y};
  return {rect, parent.toScreen * local};
}

UiSpace Resolve(GameObject& object) {
  std::vector<GameObject*> chain;  // object first, root last
  for (GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  size_t top = chain.size();
  for (size_t i = chain.size(); i-- > 0;)
    if (chain[i]->GetComponent<Canvas>()) {
      top = i;
      break;
    }
  UiSpace space;
  size_t next;
  if (top < chain.size()) {
    space = CanvasSpace(*chain[top]->GetComponent<Canvas>());
    // The loop decrements before use, so it starts at the canvas's child, or does nothing when the
    // object is the canvas.
    next = top;  // the canvas itself is not laid out
  } else {
    const Screen& screen = object.world().screen;
    space = AreaSpace(screen.safeArea(), Canvas::ScaleFactorFor(screen));
    next = chain.size();
  }
  while (next-- > 0) space = ChildSpace(space, *chain[next]);
  return space;
}
}  // namespace ui_layout
