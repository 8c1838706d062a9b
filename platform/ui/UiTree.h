// A snapshot of every active interface element in draw order: the root canvases by
// sortingOrder (ties in hierarchy order), each tree depth first in child order, parents before
// their children. Later elements are drawn above earlier ones, so hit tests walk it backwards.
// The snapshot holds plain pointers: it is valid until objects are destroyed (the end of the
// frame) and describes the scene as it was when it was built.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiLayout.h"

class Canvas;

// The first enabled component of type T on `object`, or nullptr.
template <class T>
T* EnabledComponent(const GameObject& object) {
  for (T* t : object.GetComponents<T>())
    if (t->enabled()) return t;
  return nullptr;
}

struct UiNode {
  GameObject* object = nullptr;
  UiSpace space;
  float alpha = 1;             // product of the enabled CanvasGroups on it and above it
  bool interactable = true;    // no CanvasGroup on it or above it forbids interaction
  bool blocksRaycasts = true;  // no CanvasGroup on it or above it lets presses through
  bool raycastTarget = false;  // it has an enabled Graphic that catches the pointer
};

class UiTree {
 public:
  // Lays out and collects the trees of `canvases` (root canvases, in draw order).
  void Build(const std::vector<Canvas*>& canvases);

  const std::vector<UiNode>& nodes() const { return nodes_; }
  // The node of an active element, or nullptr.
  const UiNode* Find(const GameObject* object) const;
  // The top-most raycast target under a screen point, or nullptr.
  const UiNode* Raycast(Vector2 screenPoint) const;
  // The element that handles a press on `hit`: the nearest object, from `hit` up to its canvas,
  // with an enabled Button, PointerEvents or Joystick. nullptr when there is none.
  const UiNode* HandlerOf(const UiNode* hit) const;
  // Both at once: who handles a press at this point.
  const UiNode* HandlerAt(Vector2 screenPoint) const { return HandlerOf(Raycast(screenPoint)); }

 private:
  void Add(GameObject& object, const UiNode& parent);
  std::vector<UiNode> nodes_;
  std::unordered_map<const GameObject*, size_t> index_;
};
