// Fades and gates a whole subtree: while enabled, its `alpha` multiplies the alpha of every graphic
// on its object and below (groups inside groups multiply), `interactable` false makes every button,
// pointer binding and joystick below it ignore presses, and `blocksRaycasts` false lets presses
// pass through the subtree's graphics to whatever lies below.
#pragma once

#include "platform/core/Component.h"

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
