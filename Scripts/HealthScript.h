// Free mode's health display: health starts at 100 %, loses one point about every ten seconds
// of play and gains one for every fish eaten, always kept within 0-100. Nothing reads it, so
// 0 % does not end free mode; it stays at 0 until a fish is eaten.
//
// The drain: each frame `seconds` = (timer mod 60) rounded to the nearest whole number, halves
// to even; whenever it is a multiple of 10 and no decrease is cooling down, one point goes and
// a 1.2 s cool-down begins. Each such window lasts one second, shorter than the cool-down, so
// exactly one point goes per window; the first window is at 0 s, so 100 falls to 99 on the
// first frame. Counts on scaled time, so the paused game stops it.
//
// Hiding the display stops its timed sequences, the cool-down's included; when it is shown
// again an unfinished cool-down starts over, so the drain neither stops for good nor takes a
// second point in the same window.
#pragma once

#include "platform/core/Component.h"

class Text;

class HealthScript : public Component {
 public:
  Text* healthText = nullptr;
  int health = 100;
  float timer = 0;  // scaled seconds since counting began
  int seconds = 0;  // timer mod 60, rounded halves to even
  bool canUpdate = true;

  void Update() override;
  void OnEnable() override;

  // Adds `val` (negative takes away), clamps to 0-100 and shows it ("100%").
  void UpdateHealth(int val);
  // The timed decrease: one point off, then 1.2 s of cool-down.
  Coroutine UpdateHealth();

 private:
  void ShowHealth();
  Coroutine CoolDown();
};
