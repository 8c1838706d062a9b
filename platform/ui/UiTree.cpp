/*
 * Flattens the canvases' object trees into one list in draw order, with layout and group settings
 * already resolved for each node. Build starts each canvas and Add recurses through its children;
 * the hit tests then read the list from the end and climb parents to find a handler.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"

void UiTree::Build(const std::vector<Canvas*>& canvases) {
  nodes_.clear();
  index_.clear();
  for (Canvas* canvas : canvases) {
    UiNode root;
    root.space = ui_layout::CanvasSpace(*canvas);
    Add(canvas->gameObject(), root);
  }
}

void UiTree::Add(GameObject& object, const UiNode& parent) {
  // An inactive object drops its whole subtree from the list.
  if (!object.activeInHierarchy()) return;
  // Starting from the parent's copy passes group settings down: alpha 0.5 inside a group of 0.5
  // gives 0.25. The raycast flag is the object's own, so it is reset below.
  UiNode node = parent;
  node.object = &object;
  // A root canvas gets its space from Build; everything else is laid out inside its parent.
  if (parent.object) node.space = ui_layout::ChildSpace(parent.space, object);
  node.raycastTarget = false;
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    node.alpha *= group->alpha;
    node.interactable = node.interactable && group->interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
  }
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) node.raycastTarget = true;
  // Headless nothing draws, so the field's label is brought up to date here, once per frame.
  for (InputField* field : object.GetComponents<InputField>()) field->UpdateLabel();

  // The index is taken before the push, so it is the new node's position; unlike a pointer, it
  // survives the vector growing.
  index_[&object] = nodes_.size();
  nodes_.push_back(node);
  for (const auto& child : object.children()) Add(*child, node);
}

const UiNode* UiTree::Find(const GameObject* object) const {
  auto it = index_.find(object);
  return it == index_.end() ? nullptr : &nodes_[it->second];
}

const UiNode* UiTree::Raycast(Vector2 screenPoint) const {
  // The decrement follows the test, so the unsigned counter reaches 0 without wrapping.
  for (size_t i = nodes_.size(); i-- > 0;) {
    const UiNode& n = nodes_[i];
    if (n.raycastTarget && n.blocksRaycasts && n.space.ContainsScreenPoint(screenPoint)) return &n;
  }
  return nullptr;
}

const UiNode* UiTree::HandlerOf(const UiNode* hit) const {
  for (const GameObject* o = hit ? hit->object : nullptr; o; o = o->parent()) {
    const UiNode* node = Find(o);
    if (!node) return nullptr;  // above the canvas
    if (EnabledComponent<Button>(*o) || EnabledComponent<PointerEvents>(*o) ||
        EnabledComponent<Joystick>(*o))
      return node;
  }
  return nullptr;
}
