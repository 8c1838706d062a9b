/*
 * Overwrites the linked label's text with the field's own string.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Text.h"

void InputField::UpdateLabel() const {
  if (textComponent) textComponent->text = text;
}
