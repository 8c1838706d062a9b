// Lets an interface element bob: it rises `max` canvas units above its rest height in `speed`
// seconds, sinks back as slowly (sine ease in and out), rests a random 0.1 to 0.6 s and bobs
// again, for as long as it lives. The rest height is its anchored y before its first frame;
// each bob ends exactly where it began, so it never drifts. It needs a RectTransform.
#pragma once

#include "platform/core/Component.h"

class FloatScript : public Component {
 public:
  float speed = 1;  // seconds of one rise (the fall takes as long)
  int min = -5;     // declared for the scene; nothing uses it
  int max = 10;     // height of a bob above the rest height, canvas units

  void Start() override;
  // One bob, then the next one after a random rest.
  void FloatAnimation();
  const MethodTable& Methods() const override;

 private:
  float yPos = 0;  // rest height
};
