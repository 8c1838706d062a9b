// A field holding a text that the player can copy (the clipboard button passes it on). It shows
// its text through a child text label, `textComponent`, which the interface keeps in step with
// `text` every frame. Typing into the field is not supported: the game never asks for it.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Text;

class InputField : public Component {
 public:
  std::string text;
  Text* textComponent = nullptr;  // the label that shows `text`; usually a child

  // Copies `text` to the label, if there is one.
  void UpdateLabel() const;
};
