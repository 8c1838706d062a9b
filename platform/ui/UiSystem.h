// The interface layer: canvases of images, text labels and buttons drawn over the 3D view, the
// pointer event system that routes touches to them, and the on-screen joystick.
//
// Pointer rules, applied at the start of every frame (after the input module has read the
// devices, before any Update):
// - A touch that begins goes to the top-most raycast target under it (see UiTree.h for the draw
//   order); a graphic is a raycast target while it is enabled with raycastTarget set, its object
//   is active and no CanvasGroup above it lets presses through. The press is handled by the
//   nearest enabled Button, PointerEvents or Joystick on that element or above it; a covered
//   element gets nothing, and neither does one under a non-interactable CanvasGroup.
// - A button clicks when the finger comes up still over it (the top-most handler at the release
//   point is the same button) and it is interactable both at the press and at the release. A
//   press that slides off and is released elsewhere does not click.
// - onPointerUp runs for the element that had the down, wherever the finger is, even if the
//   element was hidden meanwhile, so a held move button never sticks. A touch cancelled by the
//   system (focus lost) releases without clicking.
// - Every touch keeps its own target: a thumb on the joystick and another on the move button are
//   held at once. Only the first finger on the joystick drags it.
// - Hold keys (PointerEvents::holdKey, and "gamepad a") press and release their element like a
//   finger while it is active and interactable, and press it only when a tap at its centre
//   would reach it (a covered move button is not pressed by Space). Likewise the arrow keys and
//   a gamepad's stick move the virtual stick only while a tap at the centre of an on-screen
//   joystick would reach it (Input::SetKeyStickReachable, every frame).
// - While a finger holds the joystick, its deflection and the held flag go to
//   Input::SetVirtualStick(StickSource::Touch, ...) every frame; on release, once, zero and not
//   held.
//
// Drawing: every active root canvas in order, each element's enabled graphics in component order,
// alpha multiplied by CanvasGroups. Headless nothing draws, but layout and hit tests run for real.
#pragma once

#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/Subsystem.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/UiTree.h"

class Canvas;
class Input;
struct Touch;
class World;

class UiSystem : public Subsystem, public OverlaySource {
 public:
  // Creates the input module first if needed, so that it reads the devices before routing.
  explicit UiSystem(World& world);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Canvases register themselves while enabled.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // The root canvases that are enabled and active, in draw order.
  std::vector<Canvas*> DrawOrder() const;
  // The interface as it stands now (valid until objects are destroyed at the end of the frame).
  UiTree Snapshot() const;

  void PreUpdate() override;
  void DrawOverlay(Overlay2D& overlay) override;

 private:
  struct Press {
    int fingerId = 0;
    ObjectRef handler;
    bool button = false;   // may click on release
    bool pointer = false;  // holds a PointerEvents element
    bool joystick = false;
  };

  const UiTree& Tree();
  void Begin(const Touch& touch);
  void End(const Touch& touch, bool canceled);
  void UpdateHoldKeys(Input& input);
  void UpdateKeyStick(Input& input);
  void UpdateJoystick(Input& input);
  // A press at the element's centre would reach it.
  bool Reachable(const UiNode& node);
  // Fingers and keys currently holding the PointerEvents of `object`.
  int Holders(const GameObject& object) const;
  bool ButtonHeld(const GameObject& object) const;

  World& world_;
  std::vector<Canvas*> canvases_;
  std::vector<Press> presses_;
  std::vector<ObjectRef> keyHolds_;
  UiTree tree_;
  bool treeDirty_ = true;
  bool stickHeld_ = false;  // the touch stick was last written as held
};
