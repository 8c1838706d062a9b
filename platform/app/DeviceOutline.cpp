#include "platform/app/DeviceOutline.h"

#include <cmath>

#include "platform/app/DeviceProfile.h"
#include "platform/core/World.h"

namespace {

constexpr Color kGlass{0, 0, 0, 1};
constexpr int kArcSteps = 12;
constexpr float kPi = 3.14159265f;
// A notch takes about a quarter of the edge it sits on, its depth most of the inset's.
constexpr float kNotchLength = 0.26f, kNotchDepth = 0.8f;

void Triangle(Overlay2D& overlay, Vector2 a, Vector2 b, Vector2 c) {
  overlay.DrawQuad({a, b, c, c}, nullptr, {0, 0, 1, 1}, kGlass);
}

// What lies outside a quarter circle of `radius` in the corner at `corner`, its centre `radius`
// in from both edges towards `inward` (each component +1 or -1).
void RoundCorner(Overlay2D& overlay, Vector2 corner, Vector2 inward, float radius) {
  const Vector2 centre = corner + Vector2(inward.x * radius, inward.y * radius);
  for (int i = 0; i < kArcSteps; ++i) {
    const float a0 = kPi / 2 * static_cast<float>(i) / kArcSteps;
    const float a1 = kPi / 2 * static_cast<float>(i + 1) / kArcSteps;
    auto at = [&](float a) {
      return centre - Vector2(inward.x * radius * std::cos(a), inward.y * radius * std::sin(a));
    };
    Triangle(overlay, corner, at(a0), at(a1));
  }
}

// A notch `depth` deep in the middle of an edge: the left one (the bottom one when `vertical`),
// or the right (top) one when `far`. A box with a rounded inner end.
void Notch(Overlay2D& overlay, Vector2 size, float depth, bool vertical, bool far) {
  const float edge = vertical ? size.x : size.y;    // the edge's length
  const float across = vertical ? size.y : size.x;  // the screen's extent across the edge
  const float length = edge * kNotchLength, half = length / 2, mid = edge / 2;
  const float d = depth * kNotchDepth, straight = d - half > 0 ? d - half : 0;
  auto point = [&](float along, float in) {
    const float inward = far ? across - in : in;
    return vertical ? Vector2(along, inward) : Vector2(inward, along);
  };
  const Vector2 a = point(mid - half, 0), b = point(mid + half, 0);
  const Vector2 c = point(mid + half, straight), e = point(mid - half, straight);
  overlay.DrawQuad({a, b, c, e}, nullptr, {0, 0, 1, 1}, kGlass);
  const float reach = d - straight;
  for (int i = 0; i < kArcSteps; ++i) {
    auto at = [&](int k) {
      const float t = kPi * static_cast<float>(k) / kArcSteps;
      return point(mid - half * std::cos(t), straight + reach * std::sin(t));
    };
    Triangle(overlay, point(mid, straight), at(i), at(i + 1));
  }
}

}  // namespace

DeviceOutline::DeviceOutline(World& world, const DeviceProfile& profile)
    : world_(world), profile_(profile) {
  world_.Get<OverlayList>().Add(this);
}

DeviceOutline::~DeviceOutline() {
  if (OverlayList* list = world_.TryGet<OverlayList>()) list->Remove(this);
}

void DeviceOutline::DrawOverlay(Overlay2D& overlay) {
  const Vector2 size = world_.screen.size;
  const ScreenInsets cut = profile_.CutoutAt(size);
  if (cut.left > 0) Notch(overlay, size, cut.left, false, false);
  if (cut.right > 0) Notch(overlay, size, cut.right, false, true);
  if (cut.bottom > 0) Notch(overlay, size, cut.bottom, true, false);
  if (cut.top > 0) Notch(overlay, size, cut.top, true, true);
  if (const float r = profile_.CornerRadiusAt(size); r > 0) {
    RoundCorner(overlay, {0, 0}, {1, 1}, r);
    RoundCorner(overlay, {size.x, 0}, {-1, 1}, r);
    RoundCorner(overlay, {size.x, size.y}, {-1, -1}, r);
    RoundCorner(overlay, {0, size.y}, {1, -1}, r);
  }
}
