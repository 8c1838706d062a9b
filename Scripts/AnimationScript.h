// Slides an interface element up or down into place: every time its object is switched on it
// glides to local y `InPosY`, and the named message "AnimateOut" sends it to `OutPosY` and then
// switches it off (the main menu's sound and music toggles). Each slide waits `delay`, lasts
// `time` and eases out exponentially. While a slide runs, both requests are ignored, so a second
// press of the settings button lets the toggles finish what they are doing.
//
// The element is switched off `time` - 0.15 s after "AnimateOut", not counting `delay`: so it
// vanishes a little before its slide would end. That is deliberate; with `time` below 0.15 it
// vanishes on the next frame.
#pragma once

#include "platform/core/Component.h"

class AnimationScript : public Component {
 public:
  float InPosY = 0;   // local y when shown
  float OutPosY = 0;  // local y it slides to when hidden
  float time = 0.5f;  // seconds of each slide
  float delay = 0;    // seconds before each slide begins

  void OnEnable() override;
  void AnimateIn();
  void AnimateOut();
  // The end of a slide (its tween's completion call).
  void OnAnimationComplete();
  const MethodTable& Methods() const override;

 private:
  // Starts the slide to `y`; false (nothing done) while one is running.
  bool Slide(float y);
  Coroutine Hide();
  bool isAnimting = false;
};
