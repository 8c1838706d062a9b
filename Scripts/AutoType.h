// A typewriter for text labels: TypeText appends a message to a label one character at a
// time, playing its object's audio source's own clip once per character, waiting one frame
// and `letterPause` seconds after each, then 0.3 s, and then raises OnComplete. StopTyping
// ends the typing where it is (what is typed stays); completion still follows 0.3 s later.
//
// The label is not cleared first: a caller that wants only the message clears it. A second
// TypeText while one runs types a second copy alongside, on the same label and switch.
// Characters are whole UTF-8 characters, never half of one. All waits are on scaled time.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class AudioSource;
class Text;

class AutoType : public Component {
 public:
  float letterPause = 0.2f;  // seconds after each character
  std::string message;
  Text* textField = nullptr;     // not owned; a label of the same scene
  AudioSource* audio = nullptr;  // the source on this object, taken before the first frame
  bool canType = false;
  Event<AutoType> OnComplete;  // typing ended

  void Start() override;

  // Types `_message` onto `_textField` (not owned).
  void TypeText(const std::string& _message, Text* _textField);
  // Types no further character; completion is still raised.
  void StopTyping();

 private:
  Coroutine TypeSequence(std::string text);
};
