/*
 * Keeps an element's position tied to its anchors. Readers and setters go through
 * ui_layout::Resolve, which calls back into FollowAnchorReference, so reference_ and localPosition
 * are current before use. Stretch and Place set the position last, because it is measured from the
 * reference point the other fields produce.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiLayout.h"

void RectTransform::FollowAnchorReference(Vector2 reference) const {
  // The first call only records the point and keeps localPosition. Later, a reference moving from
  // x 500 to 600 shifts the element by 100.
  if (hasReference_ && !(reference == reference_)) {
    Vector3& p = transform().localPosition;
    p.x += reference.x - reference_.x;
    p.y += reference.y - reference_.y;
  }
  reference_ = reference;
  hasReference_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
  ui_layout::Resolve(gameObject());  // brings localPosition up to date first
  const Vector3& p = transform().localPosition;
  return Vector2{p.x, p.y} - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  ui_layout::Resolve(gameObject());
  Vector3& p = transform().localPosition;
  p.x = reference_.x + position.x;
  p.y = reference_.y + position.y;
}

Rect RectTransform::rect() const {
  return ui_layout::Resolve(gameObject()).rect;
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
  return ui_layout::Resolve(gameObject()).ScreenCorners();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  return ui_layout::Resolve(gameObject()).ContainsScreenPoint(screenPoint);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must be read before the anchors change, while the old reference point still applies.
  Vector2 kept = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(kept);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  anchorMin = anchorMax = anchor;
  this->pivot = pivot;
  sizeDelta = size;
  SetAnchoredPosition(position);
}
