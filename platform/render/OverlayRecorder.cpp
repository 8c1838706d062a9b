/*
 * Stores overlay calls in order so that they can be drawn later, and folds what they draw into a
 * running signature as they come in. Clear starts a new recording, the Draw calls fill it, and
 * Play repeats it on another overlay.
 */
#include "platform/render/internal/OverlayRecorder.h"

#include "platform/render/Texture2D.h"

void OverlayRecorder::Clear() {
  // The slots stay in calls_ for reuse, so entries from used_ on are leftovers that Play must not
  // reach.
  used_ = 0;
  signature_ = {};
}

void OverlayRecorder::DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture,
                               const Rect& uv, Color color) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& c = calls_[used_++];
  c.text = false;
  c.corners = corners;
  c.texture = texture;
  c.rect = uv;
  c.color = color;
  signature_.Add(false);
  signature_.Add(corners);
  signature_.Add(uv);
  signature_.Add(color);
  // The picture counts by serial and version, so a new version alters the signature even when the
  // pointer is the same.
  signature_.Add(texture ? texture->serial() : 0);
  signature_.Add(texture ? texture->version() : 0);
}

void OverlayRecorder::DrawText(const std::string& text, const Rect& box, float fontSize,
                               Color color, TextAnchor anchor, bool wrap) {
  if (used_ == calls_.size()) calls_.emplace_back();
  Call& c = calls_[used_++];
  c.text = true;
  c.string = text;
  c.rect = box;
  c.fontSize = fontSize;
  c.color = color;
  c.anchor = anchor;
  c.wrap = wrap;
  signature_.Add(true);
  signature_.Add(text);
  signature_.Add(box);
  signature_.Add(fontSize);
  signature_.Add(color);
  signature_.Add(anchor);
  signature_.Add(wrap);
}

void OverlayRecorder::Play(Overlay2D& target) const {
  for (size_t i = 0; i < used_; ++i) {
    const Call& c = calls_[i];
    if (c.text)
      target.DrawText(c.string, c.rect, c.fontSize, c.color, c.anchor, c.wrap);
    else
      target.DrawQuad(c.corners, c.texture, c.rect, c.color);
  }
}
