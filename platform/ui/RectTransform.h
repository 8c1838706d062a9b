// The layout of an interface element inside its parent's rectangle (the root element's parent is
// its Canvas, which covers the screen). Units are canvas units.
//
// - Size: (anchorMax - anchorMin) x parent size + sizeDelta.
// - Position: the element's transform().localPosition (x, y) is its pivot point relative to the
//   parent's pivot point. That is what position tweens move: localPosition (0, 0, 0) centres a
//   dialog with a centred pivot in a full-screen parent with a centred pivot.
// - anchoredPosition is derived: the pivot's offset from the anchor reference point (the point of
//   the anchor rectangle that corresponds to the pivot).
// - When the parent's size, or this element's anchors or pivot, change (a window resized, the
//   phone turned), the element keeps its anchoredPosition and its localPosition follows, so an
//   element anchored to a corner stays in that corner.
// - localScale (x, y) and the z rotation of localRotation apply to drawing and hit tests.
// - An element with a frameHeight is laid out as usual, but its own units (its children's, the
//   moves of their tweens) are such that frameHeight of them span its height: a panel built for
//   a 720-unit-high screen, in a frame that fills the canvas, keeps its size to the screen's
//   height and a slide of -720 still takes it off the screen, on a 4:3 tablet as on a 21:9 phone.
// - An element set to fill the screen (FillScreen) covers the whole screen, the parts outside
//   the canvas's safe area included, wherever its parents are: backdrops. Its anchors, size,
//   position and scale are deliberately not used; its children are laid out in it as usual.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  float frameHeight = 0;    // 0: the element's units are its parent's
  bool fillScreen = false;  // see FillScreen()

  // The pivot's offset from the anchor reference point, canvas units.
  Vector2 anchoredPosition() const;
  // Moves the element (its localPosition x, y) so that anchoredPosition() reads `position`.
  void SetAnchoredPosition(Vector2 position);
  // The local rectangle, canvas units, around the pivot (x, y is the lower-left corner).
  Rect rect() const;
  // Screen pixels, origin bottom left: lower-left, lower-right, upper-right, upper-left.
  std::array<Vector2, 4> GetScreenCorners() const;
  // Whether a screen point (pixels, origin bottom left) is inside the element as drawn.
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // Sets the anchors and keeps the anchored position.
  void SetAnchors(Vector2 min, Vector2 max);
  // Fills the parent exactly: anchors 0..1, no size delta, no offset.
  void Stretch();
  // Covers the whole screen, whatever the parent (see the header comment).
  void FillScreen() { fillScreen = true; }
  // Anchors both anchor points at `anchor`, sets the pivot and size, and places the pivot at
  // `position` from the anchor: how most elements of a screen are laid out.
  void Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);

  // Layout internals: records the anchor reference point the element is resolved against and
  // moves it when that point has moved since the last time (see the header comment).
  void FollowAnchorReference(Vector2 reference) const;

 private:
  // Deliberately mutable: reading the layout brings the element up to date with its parent.
  mutable Vector2 reference_;
  mutable bool hasReference_ = false;
};
