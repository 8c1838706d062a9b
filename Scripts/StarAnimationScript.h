// One star of the level-complete panel. When its object first becomes active the star scales
// in to full size over 1.6 s with an overshoot (after `delay` seconds), and from the same
// moment it spins about its own z axis at `speed` degrees a second until a budget of 0.05,
// spent at 0.1 a second (about half a second), runs out; then it snaps upright and plays the
// audio source on its own object once, whatever the sound-effects switch. Nothing restarts it.
#pragma once

#include "platform/core/Component.h"

class StarAnimationScript : public Component {
 public:
  float speed = 0;  // degrees per second about local z
  float delay = 0;  // seconds from the first frame to the scale-in and the spin

  static constexpr float kScaleSeconds = 1.6f;

  void Start() override;
  void Update() override;

  Coroutine StartAnimating(float _delay);
  Coroutine PlayStarSound(float delay);

 private:
  float timer = 0.05f;  // what is left of the spin
  bool canAnimate = false;
};
