// Press and release bindings of an element (the move button): `onPointerDown` runs when a finger
// goes down on it, `onPointerUp` when that finger comes up, wherever it is then. While several
// fingers (or a finger and the hold key) hold the element, it counts as one hold: down on the
// first, up on the last.
//
// With `holdKey` set (the move button uses "space"), that key, or the gamepad's "gamepad a"
// button, presses and releases the element like a finger while the element is active.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class UiSystem;

class PointerEvents : public Component {
 public:
  Event<UiSystem> onPointerDown;
  Event<UiSystem> onPointerUp;
  std::string holdKey;
};
