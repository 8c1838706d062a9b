// Initialises the native Android plug-in once, before its first frame: an instance call of
// "InitDagger" on a handle of the class "com.dovar.orvoplugin.AndroidPlugin". It neither checks
// the platform nor the result; off Android the Java bridge reports the missing class.
#pragma once

#include "platform/core/Component.h"

class Text;

class DoVarCaller : public Component {
 public:
  Text* txt = nullptr;  // set by the scene; not used

  void Start() override;
};
