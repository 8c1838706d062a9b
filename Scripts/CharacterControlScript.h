// Feeds the player's input into an animator's blend parameters: "Walk" from the vertical axis
// and "Turn" from the horizontal one, at every physics step. The keyboard's axes win; when both
// are exactly 0 the on-screen joystick's axes are used instead.
#pragma once

#include "platform/core/Component.h"

class Animator;

class CharacterControlScript : public Component {
 public:
  Animator* m_Animator = nullptr;  // the animator of this object, found before the first frame
  float v = 0;                     // vertical input of this frame
  float h = 0;                     // horizontal input of this frame

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
