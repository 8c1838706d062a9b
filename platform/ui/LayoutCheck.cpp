/*
 * Takes one snapshot of the interface and looks in it for controls that are cut by an edge or lie
 * on one another. The constructor does the walk and stores a rectangle and flags per element; Find
 * and Faults work on that stored list. Faults reads the screen's size and safe area afresh, so
 * make a new check after the screen changes.
 */
#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiSystem.h"

namespace {

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 0.5f;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A gap gives a negative width or height. Spans 0 to 100 and 99.6 to 200 share 0.4 pixels, which
// still counts as touching.
bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

bool Empty(const Rect& r) {
  return r.width <= kSlack || r.height <= kSlack;
}

// The node's flag and the button's own must both hold. A button switched off does not settle it:
// an enabled PointerEvents or Joystick on the same object still counts.
bool Interactable(const UiNode& n) {
  if (!n.interactable) return false;
  const GameObject& o = *n.object;
  if (Button* b = EnabledComponent<Button>(o); b && b->interactable) return true;
  return EnabledComponent<PointerEvents>(o) || EnabledComponent<Joystick>(o);
}

std::string Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.0f, %.0f, %.0f, %.0f]", r.x, r.y, r.width, r.height);
  return buf;
}

}  // namespace

// On a screen 720 high, a rectangle 100 high at y 20 gets y 600. Applying it twice gives the first
// rectangle back.
Rect LayoutCheck::TopDown(Rect rect, float screenHeight) {
  return {rect.x, screenHeight - rect.y - rect.height, rect.width, rect.height};
}

LayoutCheck::LayoutCheck(World& world) : world_(world) {
  const UiTree tree = world.Get<UiSystem>().Snapshot();
  const Rect safe = world.screen.safeArea();
  const float height = world.screen.size.y;
  // Walking from the top of the drawing down, everything below a panel that covers the safe
  // area and takes its touches is covered.
  const std::vector<UiNode>& nodes = tree.nodes();
  std::vector<LayoutElement> reversed;
  const GameObject* cover = nullptr;
  for (size_t i = nodes.size(); i-- > 0;) {
    const UiNode& n = nodes[i];
    const Rect bounds = n.space.ScreenBounds();
    LayoutElement e{n.object, TopDown(bounds, height), Interactable(n), false};
    // Tested before `cover` can become this element, so a panel never covers itself; an object
    // that contains the panel is not marked either.
    e.covered = cover && !n.object->Contains(*cover);
    // Both rectangles still have their origin at the bottom left here. The first panel found is
    // enough, as whatever a lower one hides is below this one too.
    if (!cover && n.raycastTarget && n.blocksRaycasts && Inside(safe, bounds)) cover = n.object;
    reversed.push_back(e);
  }
  elements_.assign(reversed.rbegin(), reversed.rend());
}

const LayoutElement* LayoutCheck::Find(const GameObject* object) const {
  for (const LayoutElement& e : elements_)
    if (e.object == object) return &e;
  return nullptr;
}

std::vector<std::string> LayoutCheck::Faults() const {
  const Vector2 size = world_.screen.size;
  const Rect screen{0, 0, size.x, size.y};
  // The stored rectangles are top-down, so the safe area is flipped to match them.
  const Rect safe = TopDown(world_.screen.safeArea(), size.y);
  std::vector<const LayoutElement*> live;
  for (const LayoutElement& e : elements_)
    if (e.interactable && !Empty(e.rect)) live.push_back(&e);

  std::vector<std::string> faults;
  for (const LayoutElement* e : live) {
    const std::string at = e->object->path() + " " + Describe(e->rect);
    // From worst to mildest, so that an element gets one line at most from this chain.
    if (!Overlap(e->rect, screen))
      faults.push_back(at + " is off the screen " + Describe(screen));
    else if (!Inside(e->rect, screen))
      faults.push_back(at + " is cut by the edge of the screen " + Describe(screen));
    else if (!Inside(e->rect, safe))
      faults.push_back(at + " is cut by the safe area " + Describe(safe));
  }
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      const LayoutElement& a = *live[i];
      const LayoutElement& b = *live[j];
      if (a.covered || b.covered || a.object->Contains(*b.object) ||
          b.object->Contains(*a.object) || Inside(safe, a.rect) || Inside(safe, b.rect) ||
          !Overlap(a.rect, b.rect))
        continue;
      faults.push_back(a.object->path() + " " + Describe(a.rect) + " overlaps " + b.object->path() +
                       " " + Describe(b.rect));
    }
  return faults;
}
