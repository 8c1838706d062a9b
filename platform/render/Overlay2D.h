// How the interface layer draws over the 3D view without knowing the renderer: the renderer
// hands every registered OverlaySource an Overlay2D once per drawn frame, after the cameras.
// Positions are screen pixels with the origin at the bottom left; calls are drawn in order.
#pragma once

#include <array>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class Texture2D;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Overlay2D {
 public:
  virtual ~Overlay2D() = default;
  // A textured quad; corners in order lower-left, lower-right, upper-right, upper-left. `uv` is
  // the texture region in [0, 1] (lower-left origin). A null texture draws plain colour.
  virtual void DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture,
                        const Rect& uv, Color color) = 0;
  // UTF-8 text laid out inside `box` at `fontSize` pixels per line, aligned by `anchor`,
  // wrapped at the box's width when `wrap` is set.
  virtual void DrawText(const std::string& text, const Rect& box, float fontSize, Color color,
                        TextAnchor anchor, bool wrap) = 0;
};

class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  virtual void DrawOverlay(Overlay2D& overlay) = 0;
};

// The overlay sources of a world, in registration order; the renderer draws them after the
// cameras. Registering twice is harmless; sources remove themselves before they die.
#include <algorithm>
#include <vector>

#include "platform/core/Subsystem.h"

class World;

class OverlayList : public Subsystem {
 public:
  explicit OverlayList(World&) {}
  void Add(OverlaySource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
      sources_.push_back(source);
  }
  void Remove(OverlaySource* source) { std::erase(sources_, source); }
  const std::vector<OverlaySource*>& sources() const { return sources_; }

 private:
  std::vector<OverlaySource*> sources_;
};
