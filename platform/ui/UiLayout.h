// The geometry shared by layout, hit tests and drawing: where an interface element sits on the
// screen. Every element has a local rectangle in canvas units around its own pivot and a 2D
// affine map from those units to screen pixels (origin bottom left). Parents come first: a child's
// anchors are resolved in its parent's rectangle, then its local position, z rotation and scale
// are applied on top of the parent's map.
//
// An object without a RectTransform under a canvas is a plain grouping node: its rectangle is its
// parent's, moved by its own transform. An element outside any canvas is laid out as if under a
// canvas of the default reference resolution.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Canvas;
class GameObject;

// (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // The point `p` mapped.
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map's linear part only (for lengths and directions).
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // `o` first, then this map: (m * o).Apply(p) == m.Apply(o.Apply(p)).
  Affine2 operator*(const Affine2& o) const;
  // False (and `out` untouched) when the map squashes everything to a line or a point.
  bool Invert(Affine2& out) const;
};

struct UiSpace {
  Rect rect;         // local rectangle, canvas units, origin at the element's pivot
  Affine2 toScreen;  // local canvas units -> screen pixels

  // The rectangle's corners in screen pixels: lower-left, lower-right, upper-right, upper-left
  // of the local rectangle (a turned element's corners are turned with it).
  std::array<Vector2, 4> ScreenCorners() const;
  // The rectangle's centre in screen pixels (where automation presses a button).
  Vector2 ScreenCentre() const;
  // The smallest screen rectangle holding the element as drawn (pixels, origin bottom left).
  Rect ScreenBounds() const;
  // Whether a screen point (pixels, origin bottom left) lies in the rectangle: its left and
  // bottom edges in, its right and top edges out. False when the map squashes the element.
  bool ContainsScreenPoint(Vector2 screen) const;
};

namespace ui_layout {
// True when `object` carries an enabled Canvas and no object above it does: the root of an
// interface tree (a canvas nested inside another one is laid out as an ordinary element).
bool IsRootCanvas(const GameObject& object);
// The space of a root canvas: its rectangle is the screen's safe area in canvas units, centred on
// the pivot, and the map scales by the canvas's scale factor about the safe area's centre.
UiSpace CanvasSpace(const Canvas& canvas);
// The whole screen, in the units of the root canvas above `object` (the space of an element that
// fills the screen).
UiSpace ScreenSpace(const GameObject& object);
// The space of `child` inside its parent's space. Brings the child's RectTransform up to date
// with its parent (see RectTransform.h); so this is not a pure function.
UiSpace ChildSpace(const UiSpace& parent, GameObject& child);
// The space of any object, resolved from its outermost canvas down (the canvas's own space, when
// the object is that canvas); brings every RectTransform on the way up to date, as ChildSpace
// does.
UiSpace Resolve(GameObject& object);
}  // namespace ui_layout
