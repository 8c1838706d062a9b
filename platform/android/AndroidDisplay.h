// What Android says of the screen that SDL does not: the part of it that a camera cutout or
// rounded corners hide, read from the activity's window through the Java bridge (the display
// cutout's safe insets, Android 9 and later; the rounded corners' radii, Android 12 and later).
// Asked again whenever the window changes size or the phone turns, as the cutout moves with it.
#pragma once

#include "platform/core/Screen.h"

class JavaBridge;

class AndroidDisplay {
 public:
  explicit AndroidDisplay(JavaBridge& bridge) : bridge_(bridge) {}

  // The safe insets of a screen of `size` pixels; none where the system reports none (an older
  // Android, no cutout, square corners).
  ScreenInsets SafeInsets(Vector2 size) const;

 private:
  JavaBridge& bridge_;
};
