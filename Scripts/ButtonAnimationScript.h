// Makes a button call for attention: bursts of three quick wiggles of its z angle (to -3.5°, to
// +3.5°, back to 0 over 0.6 s) with the button swollen to 105 %, each burst `delay` seconds
// after the start of the last wiggle of the one before; the first wiggle comes `delay` seconds
// after the button's first frame. It runs for as long as the button lives.
#pragma once

#include "platform/core/Component.h"

class ButtonAnimationScript : public Component {
 public:
  float delay = 2;  // seconds before the first burst and between bursts

  void Start() override;

 private:
  Coroutine AnimateButton(float wait);
  int animCount = 3;  // wiggles left in the current burst
};
