// A button: a press and a release on it, both inside it, raise `onClick` (the pointer system
// does; see UiSystem.h for the rules). The graphics on the button's own object are drawn darker
// while a finger holds it and greyed out while it is not interactable.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"

class UiSystem;

class Button : public Component {
 public:
  bool interactable = true;
  Event<UiSystem> onClick;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
};
