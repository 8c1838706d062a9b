/*
 * Routes touches and hold keys to interface elements and draws those elements. PreUpdate marks the
 * cached tree stale, then handles touches, hold keys, the key stick and the joystick in that
 * order, hit testing through Tree(). Raising an event marks the tree stale again, because its
 * handlers may change the scene, and the next Tree() call rebuilds it. Fingers in presses_ and
 * keys in keyHolds_ are counted together, so an element gets its down event from the first holder
 * and its up event when the last lets go.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEvents.h"

namespace {
// Sibling indices from the root down: comparing them orders objects as the hierarchy does.
std::vector<size_t> HierarchyPath(const World& world, const GameObject& object) {
  // The third child of the second root gives {1, 2}. Vectors compare element by element and a
  // prefix sorts first, so a parent comes before its children.
  std::vector<size_t> path;
  const GameObject* o = &object;
  for (; o->parent(); o = o->parent())
    path.push_back(static_cast<size_t>(o->transform().GetSiblingIndex()));
  const auto& roots = world.roots();
  // The topmost object is placed by its position in the world's root list.
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == o; });
  path.push_back(static_cast<size_t>(it - roots.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

bool HoldKeyHeld(const Input& input, const PointerEvents& pe) {
  return input.GetKey(pe.holdKey) || input.GetKey("gamepad a");
}
}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  world_.Get<Input>();
  world_.Get<OverlayList>().Add(this);
}

UiSystem::~UiSystem() {
  if (OverlayList* list = world_.TryGet<OverlayList>()) list->Remove(this);
}

void UiSystem::AddCanvas(Canvas* canvas) {
  // A canvas listed twice would be laid out and drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
}

std::vector<Canvas*> UiSystem::DrawOrder() const {
  std::vector<std::pair<Canvas*, std::vector<size_t>>> keyed;
  // Nested canvases are left out because UiTree::Add reaches them as children of their root
  // canvas.
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && ui_layout::IsRootCanvas(c->gameObject()))
      keyed.push_back({c, HierarchyPath(world_, c->gameObject())});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // With orders 0, 0, 1 and paths {3}, {1}, {0}, the result is {1}, {3}, {0}: the path only
    // breaks ties.
    if (a.first->sortingOrder != b.first->sortingOrder)
      return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  for (auto& k : keyed) out.push_back(k.first);
  return out;
}

UiTree UiSystem::Snapshot() const {
  UiTree tree;
  tree.Build(DrawOrder());
  return tree;
}

// A rebuild replaces the node storage, so node pointers from an earlier call must not be used once
// an event has been raised and Tree() called again.
const UiTree& UiSystem::Tree() {
  if (treeDirty_) {
    tree_ = Snapshot();
    treeDirty_ = false;
  }
  return tree_;
}

// With a finger and a key on one element this gives 2; lifting the finger leaves 1, so onPointerUp
// waits for the key.
int UiSystem::Holders(const GameObject& object) const {
  int n = 0;
  for (const Press& p : presses_)
    if (p.pointer && p.handler.id() == object.id()) ++n;
  for (const ObjectRef& r : keyHolds_)
    if (r.id() == object.id()) ++n;
  return n;
}

bool UiSystem::ButtonHeld(const GameObject& object) const {
  return std::any_of(presses_.begin(), presses_.end(),
                     [&](const Press& p) { return p.button && p.handler.id() == object.id(); });
}

void UiSystem::PreUpdate() {
  Input& input = world_.Get<Input>();
  treeDirty_ = true;  // the scene may have changed since the last frame
  std::vector<Touch> touches = input.touches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) Begin(t);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
      End(t, t.phase == TouchPhase::Canceled);
  }
  // A finger that vanished without an end (never expected) lets go without clicking.
  std::vector<Press> lost;
  // Collected first, because End erases from presses_ and would invalidate this loop.
  for (const Press& p : presses_)
    if (!input.FindTouch(p.fingerId)) lost.push_back(p);
  for (const Press& p : lost) End(Touch{p.fingerId, {}, {}, TouchPhase::Canceled}, true);

  // Runs after the touches, so Holders already counts this frame's fingers.
  UpdateHoldKeys(input);
  UpdateKeyStick(input);
  UpdateJoystick(input);
}

void UiSystem::Begin(const Touch& touch) {
  // A finger id that begins again while still recorded first gives up its old press without a
  // click, which keeps one press per finger.
  if (std::any_of(presses_.begin(), presses_.end(),
                  [&](const Press& p) { return p.fingerId == touch.fingerId; }))
    End(touch, true);
  const UiNode* node = Tree().HandlerAt(touch.position);
  // A non-interactable handler swallows the touch; the search does not go on to elements beneath
  // it.
  if (!node || !node->interactable) return;
  GameObject& o = *node->object;
  Button* button = EnabledComponent<Button>(o);
  PointerEvents* pointer = EnabledComponent<PointerEvents>(o);
  Joystick* joystick = EnabledComponent<Joystick>(o);

  Press press;
  press.fingerId = touch.fingerId;
  press.handler = ObjectRef(&o);
  // One object may carry several of these components, so a single press can fill several roles at
  // once.
  press.button = button && button->interactable;
  press.pointer = pointer != nullptr;
  press.joystick = joystick && std::none_of(presses_.begin(), presses_.end(),
                                            [](const Press& p) { return p.joystick; });
  if (!press.button && !press.pointer && !press.joystick) return;
  // Counted before the press is stored, or the press would count itself and the down event would
  // not be raised.
  bool firstHold = pointer && Holders(o) == 0;
  presses_.push_back(press);
  if (press.joystick) joystick->Drag(touch.position);
  if (firstHold) {
    pointer->onPointerDown.Raise();
    treeDirty_ = true;
  }
}

void UiSystem::End(const Touch& touch, bool canceled) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.fingerId == touch.fingerId; });
  if (it == presses_.end()) return;
  // Copied and erased before any event, so Holders below counts just the remaining holders and no
  // iterator is used after handlers run.
  Press press = *it;
  presses_.erase(it);
  GameObject* o = press.handler.get();
  if (!o) return;
  if (press.joystick)
    if (Joystick* j = o->GetComponent<Joystick>()) j->Release();
  if (press.pointer && Holders(*o) == 0)
    if (PointerEvents* pe = o->GetComponent<PointerEvents>()) {
      pe->onPointerUp.Raise();
      treeDirty_ = true;
    }
  if (press.button && !canceled) {
    // Looked up after onPointerUp, whose handlers may have disabled the button or covered it;
    // Tree() is then rebuilt as well.
    Button* button = EnabledComponent<Button>(*o);
    const UiTree& tree = Tree();
    const UiNode* node = tree.Find(o);
    // Comparing addresses works because Find and HandlerAt point into the same tree's nodes.
    if (button && button->interactable && node && node->interactable &&
        tree.HandlerAt(touch.position) == node) {
      button->onClick.Raise();
      treeDirty_ = true;
    }
  }
}

void UiSystem::UpdateHoldKeys(Input& input) {
  // Walks a copy, since entries are erased from keyHolds_ on the way.
  std::vector<ObjectRef> holds = keyHolds_;
  for (const ObjectRef& ref : holds) {
    GameObject* o = ref.get();
    PointerEvents* pe = o ? o->GetComponent<PointerEvents>() : nullptr;
    // Either key keeps the hold going, whichever began it.
    if (pe && HoldKeyHeld(input, *pe)) continue;
    std::erase_if(keyHolds_, [&](const ObjectRef& r) { return r.id() == ref.id(); });
    if (pe && Holders(*o) == 0) {
      pe->onPointerUp.Raise();
      treeDirty_ = true;
    }
  }

  // Presses are gathered before any event is raised: a handler would mark the tree stale, and the
  // next Reachable call would rebuild the nodes under this loop.
  std::vector<GameObject*> pressed;
  for (const UiNode& n : Tree().nodes()) {
    PointerEvents* pe = EnabledComponent<PointerEvents>(*n.object);
    // An empty holdKey also opts the element out of the gamepad button.
    if (!pe || pe->holdKey.empty() || !n.interactable || !Reachable(n)) continue;
    if (!input.GetKeyDown(pe->holdKey) && !input.GetKeyDown("gamepad a")) continue;
    bool alreadyHeld = std::any_of(keyHolds_.begin(), keyHolds_.end(),
                                   [&](const ObjectRef& r) { return r.id() == n.object->id(); });
    if (!alreadyHeld) pressed.push_back(n.object);
  }
  for (GameObject* o : pressed) {
    bool firstHold = Holders(*o) == 0;
    keyHolds_.push_back(ObjectRef(o));
    if (firstHold) {
      o->GetComponent<PointerEvents>()->onPointerDown.Raise();
      treeDirty_ = true;
    }
  }
}

// The node must come from the current tree; one from before a rebuild would not match by address.
bool UiSystem::Reachable(const UiNode& node) {
  return Tree().HandlerAt(node.space.ScreenCentre()) == &node;
}

void UiSystem::UpdateKeyStick(Input& input) {
  bool reachable = false;
  for (const UiNode& n : Tree().nodes())
    if (EnabledComponent<Joystick>(*n.object) && n.interactable && Reachable(n)) reachable = true;
  input.SetKeyStickReachable(reachable);
}

void UiSystem::UpdateJoystick(Input& input) {
  for (Press& p : presses_) {
    if (!p.joystick) continue;
    GameObject* o = p.handler.get();
    Joystick* j = o && o->activeInHierarchy() ? EnabledComponent<Joystick>(*o) : nullptr;
    const Touch* touch = input.FindTouch(p.fingerId);
    if (!j || !touch) {
      p.joystick = false;  // the joystick went away under the finger: it stays released
      // Begin lets one press at a time drive the joystick, so no other needs looking at; control
      // falls to the release write below.
      break;
    }
    j->Drag(touch->position);
    input.SetVirtualStick(StickSource::Touch, j->value(), true);
    stickHeld_ = true;
    return;
  }
  // Written once on release rather than every frame, so that with no finger on the joystick the
  // touch stick is left to whoever else sets it (tests, tools).
  if (stickHeld_) input.SetVirtualStick(StickSource::Touch, {}, false);
  stickHeld_ = false;
}

void UiSystem::DrawOverlay(Overlay2D& overlay) {
  // Built afresh, as the cached tree may predate this frame's updates.
  UiTree tree = Snapshot();
  for (const UiNode& n : tree.nodes()) {
    Color tint{1, 1, 1, n.alpha};
    if (Button* b = EnabledComponent<Button>(*n.object)) {
      // The disabled tint wins over the pressed one, which in turn stays while the finger is down,
      // even after it slides off.
      if (!b->interactable || !n.interactable)
        tint = tint * b->disabledTint;
      else if (ButtonHeld(*n.object))
        tint = tint * b->pressedTint;
    }
    for (Graphic* g : n.object->GetComponents<Graphic>())
      if (g->enabled()) g->Draw(overlay, n.space, tint);
  }
}
