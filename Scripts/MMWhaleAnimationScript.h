// The whale of the scenery behind the main menu: 5.25 s (game time) after the screen opens it
// switches its animator's "Float" parameter on, so that it settles into floating. Nothing
// switches it off again. It needs an Animator on its own object.
#pragma once

#include "platform/core/Component.h"

class MMWhaleAnimationScript : public Component {
 public:
  void Start() override;

 private:
  Coroutine PlayFloatAimation();
};
