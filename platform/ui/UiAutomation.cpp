/*
 * Finds the screen points at which a finger would reach a button, a press binding or the joystick,
 * and the label that shows an object's text. The binding searches share two general functions,
 * each given a small function that picks the wanted event out of an object. They take a fresh
 * snapshot and ask it what a finger at an element's centre would reach. Nothing is pressed here,
 * and a point found holds only for the layout at the time of the call.
 */
#include "platform/ui/UiAutomation.h"

#include <functional>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {
// What a search needs to know of one object's event. A null `event` means that the object has no
// such component, and the search passes over it.
struct Binding {
  const Event<UiSystem>* event = nullptr;
  bool enabled = true;
  bool interactable = true;
};

// The far edges are outside: on a screen 1280 wide, x 1279.5 is on it and 1280 is not.
bool OnScreen(World& world, Vector2 p) {
  Vector2 screen = world.screen.size;
  return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y;
}

// The top-most element bound to `handler` that a finger at its centre would reach; otherwise an
// error naming every bound element and what keeps it from being tapped.
bool FindBound(World& world, const std::string& handler, const std::string& what,
               const std::function<Binding(GameObject&)>& bindingOf, Vector2& screenPoint,
               std::string& error) {
  std::string method;
  MessageArg arg;
  if (!ParseHandler(handler, method, arg)) {
    error = "bad handler '" + handler + "'";
    return false;
  }
  UiTree tree = world.Get<UiSystem>().Snapshot();
  const UiNode* best = nullptr;
  std::vector<std::string> reasons;
  // Goes through the world's objects rather than the tree's nodes, so that a bound element missing
  // from the tree can still be named in the error.
  world.VisitAll([&](GameObject& o) {
    Binding b = bindingOf(o);
    if (!b.event || !b.event->HasMethod(method, arg)) return true;
    const UiNode* node = tree.Find(&o);
    std::string why;
    // The first reason that applies is the one reported. The null test on `node` must stay ahead
    // of the branches that read it.
    if (!o.activeInHierarchy()) {
      why = "is inactive";
    } else if (!node) {
      why = "is not on an active canvas";
    } else if (!b.enabled) {
      why = "is disabled";
    } else if (!b.interactable || !node->interactable) {
      why = "is not interactable";
    } else if (!OnScreen(world, node->space.ScreenCentre())) {
      why = "is off screen";
    } else {
      const UiNode* hit = tree.Raycast(node->space.ScreenCentre());
      // The hit may be another element, such as a label on the button, so what counts is the
      // element that handles it.
      if (tree.HandlerOf(hit) == node) {
        if (!best || node > best) best = node;  // nodes are stored in draw order
        return true;
      }
      why = hit ? "is covered by " + hit->object->name : "has nothing at its centre to press";
    }
    reasons.push_back(o.name + " " + why);
    return true;
  });
  if (best) {
    screenPoint = best->space.ScreenCentre();
    return true;
  }
  error = "no visible, interactable " + what + " " + handler;
  if (!reasons.empty()) {
    error += " (";
    for (size_t i = 0; i < reasons.size(); ++i) error += (i ? "; " : "") + reasons[i];
    error += ")";
  }
  return false;
}
// Every element whose binding `bindingOf` finds live, that a finger at its centre would reach.
std::vector<UiTarget> FindReachable(World& world,
                                    const std::function<Binding(GameObject&)>& bindingOf) {
  UiTree tree = world.Get<UiSystem>().Snapshot();
  std::vector<UiTarget> out;
  for (const UiNode& node : tree.nodes()) {
    Binding b = bindingOf(*node.object);
    if (!b.event || b.event->size() == 0 || !b.enabled || !b.interactable || !node.interactable)
      continue;
    Vector2 centre = node.space.ScreenCentre();
    // Compares addresses within this one tree, so `node` must stay a reference into it; a copy
    // would never match.
    if (!OnScreen(world, centre) || tree.HandlerAt(centre) != &node) continue;
    UiTarget target{centre, {}};
    for (const auto& [method, arg] : b.event->listenerNames())
      target.handlers.push_back(DescribeHandler(method, arg));
    out.push_back(std::move(target));
  }
  return out;
}

// Fetches the button even when it is disabled, so that FindBound can say so instead of passing
// over it.
Binding ClickBinding(GameObject& o) {
  Button* b = o.GetComponent<Button>();
  return b ? Binding{&b->onClick, b->enabled(), b->interactable} : Binding{};
}

// PointerEvents has no interactable flag of its own, hence the fixed true; the searches test the
// node's flag as well.
Binding PressBinding(GameObject& o, bool down) {
  PointerEvents* p = o.GetComponent<PointerEvents>();
  if (!p) return Binding{};
  return Binding{down ? &p->onPointerDown : &p->onPointerUp, p->enabled(), true};
}

}  // namespace

std::vector<UiTarget> FindClickTargets(World& world) {
  return FindReachable(world, ClickBinding);
}

std::vector<UiTarget> FindPressTargets(World& world) {
  return FindReachable(world, [](GameObject& o) { return PressBinding(o, true); });
}

bool FindClickTarget(World& world, const std::string& handler, Vector2& screenPoint,
                     std::string& error) {
  return FindBound(world, handler, "button bound to", ClickBinding, screenPoint, error);
}

bool FindPointerTarget(World& world, const std::string& handler, bool down, Vector2& screenPoint,
                       std::string& error) {
  return FindBound(
      world, handler,
      down ? "element with pointer-down bound to" : "element with pointer-up bound to",
      [down](GameObject& o) { return PressBinding(o, down); }, screenPoint, error);
}

bool FindJoystick(World& world, Vector2& centre, float& radiusPixels, std::string& error) {
  UiTree tree = world.Get<UiSystem>().Snapshot();
  const auto& nodes = tree.nodes();
  // Backwards through draw order, so that the top-most usable joystick wins.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    Joystick* j = EnabledComponent<Joystick>(*it->object);
    if (!j || !it->interactable || !OnScreen(world, it->space.ScreenCentre())) continue;
    centre = it->space.ScreenCentre();
    radiusPixels = j->RadiusPixels();
    return true;
  }
  error = "no active, interactable joystick on screen";
  return false;
}

Vector2 CanvasToScreen(World& world, Vector2 canvasPoint) {
  std::vector<Canvas*> canvases = world.Get<UiSystem>().DrawOrder();
  // The first canvas in draw order sets the scale; without one, the default reference resolution
  // does. At scale 1.5 with the safe area starting at (60, 0), canvas point (100, 50) becomes
  // (210, 75).
  const float scale =
      canvases.empty() ? Canvas::ScaleFactorFor(world.screen) : canvases.front()->scaleFactor();
  const Rect safe = world.screen.safeArea();
  return Vector2{safe.x, safe.y} + canvasPoint * scale;
}

const Text* FindTextIn(GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  for (const auto& c : object.components()) {
    if (auto* field = dynamic_cast<InputField*>(c.get()); field && field->textComponent) {
      // Brings the label up to date now, so that a text set earlier in this frame is already in
      // what the caller reads.
      field->UpdateLabel();
      return field->textComponent;
    }
    if (auto* text = dynamic_cast<Text*>(c.get())) return text;
  }
  // Depth first, in child order. The test at the top cuts off inactive branches.
  for (const auto& child : object.children())
    if (const Text* t = FindTextIn(*child)) return t;
  return nullptr;
}

const Text* FindText(World& world, const std::string& objectName) {
  GameObject* o = world.Find(objectName);
  // Null stands both for no such object and for an object with no label to show.
  return o ? FindTextIn(*o) : nullptr;
}
