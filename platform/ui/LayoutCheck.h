// The interface as a finger meets it, element by element, and the faults of its layout that a
// player would run into: a button, the joystick or the move button that the screen's edge or the
// safe area (Screen.h) cuts, or two of them on top of each other. Covered elements are left out
// of the overlap test: those drawn before a panel that covers the whole safe area and takes the
// touches there (a dialog's backdrop), since no finger reaches them while it shows; such a panel
// is no rival of what is drawn over it either, when it takes touches itself (a tap beside the
// objective's panel, on a full-screen ad). An element that lies inside another interactable one
// (an unlock button on a whale's card) is part of it, not a rival. Elements of no size (a star
// before it scales in) are not there for a finger.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

class GameObject;
class World;

struct LayoutElement {
  GameObject* object = nullptr;
  Rect rect;                  // screen pixels, origin top left (as in a screenshot)
  bool interactable = false;  // an enabled, interactable Button, PointerEvents or Joystick
  bool covered = false;       // under a panel covering the safe area (see above)
};

class LayoutCheck {
 public:
  // Looks at the interface as it stands now; valid until objects are destroyed.
  explicit LayoutCheck(World& world);

  // Every active interface element, in draw order.
  const std::vector<LayoutElement>& elements() const { return elements_; }
  // The element of an active object, or nullptr.
  const LayoutElement* Find(const GameObject* object) const;
  // One line per fault, naming the elements by path; empty when the layout holds.
  std::vector<std::string> Faults() const;

  // `rect` (pixels, origin bottom left) as LayoutElement::rect has it on this screen.
  static Rect TopDown(Rect rect, float screenHeight);

 private:
  World& world_;
  std::vector<LayoutElement> elements_;
};
