// Ease curves of the tween library, by their standard formulas. A curve maps the fraction of a
// tween's time that has passed (0 to 1) to the fraction of the way covered; every curve gives 0 at
// 0 and 1 at 1, and the back curves leave [0, 1] in between (they overshoot, or pull back first).
#pragma once

enum class Ease {
  Linear,
  OutExpo,    // fast start, long settle: 1 - 2^(-10 t); the default of every tween
  OutBack,    // overshoots the target by about 10 % and settles back
  InBack,     // pulls back by about 10 % before it leaves
  InOutSine,  // slow at both ends: -(cos(pi t) - 1) / 2
};

// Fraction of the way covered at time fraction `t`; `t` is clamped to [0, 1].
float EaseValue(Ease ease, float t);
