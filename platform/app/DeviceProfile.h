// The phones and tablets the game is laid out for, as the desktop plays them with
// `--device NAME`: each one's screen held in landscape (pixels), its pixel density, and what of
// it a camera cutout or rounded corners hide. A window (or a headless run) of another size shows
// the same device scaled: the insets and the corners' radius grow and shrink with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Screen.h"

struct DeviceProfile {
  std::string name;
  std::string description;
  int width = 0, height = 0;
  float dpi = 0;
  ScreenInsets cutout;     // pixels at the profile's own size
  float cornerRadius = 0;  // pixels at the profile's own size; 0 for square corners

  static const std::vector<DeviceProfile>& All();
  // nullptr when no profile has that name.
  static const DeviceProfile* Find(std::string_view name);
  // "phone-small, phone-cutout, ..." for messages.
  static std::string Names();

  // The screen of this device shown `size` pixels big.
  Screen ScreenOf(Vector2 size) const;
  // Its cutout and corner radius shown `size` pixels big.
  ScreenInsets CutoutAt(Vector2 size) const;
  float CornerRadiusAt(Vector2 size) const;
};
