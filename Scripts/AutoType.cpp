/*
 * Walks a message by byte index in a coroutine, adding one UTF-8 character to the label per step.
 * StopTyping just clears a flag that is read before each character, so a stop takes effect once
 * the current wait is over.
 */
#include "Scripts/AutoType.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
// Length of the UTF-8 character that starts with `lead` (1 for stray bytes).
size_t CharLength(unsigned char lead) {
  // The lead byte tells the length: "€" starts with 0xE2, which is below 0xF0 but not below 0xE0,
  // so it takes 3 bytes.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

void AutoType::Start() {
  audio = GetComponent<AudioSource>();
}

void AutoType::TypeText(const std::string& _message, Text* _textField) {
  message = _message;
  textField = _textField;
  canType = true;
  StartCoroutine(TypeSequence(message));
}

void AutoType::StopTyping() {
  canType = false;
}

// `text` is taken by value, so a later TypeText that overwrites `message` does not change a
// sequence already running.
Coroutine AutoType::TypeSequence(std::string text) {
  for (size_t i = 0; i < text.size();) {
    if (!canType) break;
    // A character cut short at the end counts only the bytes that are left, so `i` never passes
    // the end.
    const size_t length =
        std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    if (textField) textField->text += text.substr(i, length);
    i += length;
    if (audio && audio->clip) audio->PlayOneShot(audio->clip);
    co_await NextFrame();
    co_await WaitForSeconds(letterPause);
  }
  co_await WaitForSeconds(0.3);
  OnComplete.Raise();
}
