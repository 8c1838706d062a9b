/*
 * Fills in a screen's safe insets from the first source that applies: the Android window, the
 * device profile, or none. The density changes only when a profile is used.
 */
#include "platform/app/SafeAreaSource.h"

#include "platform/android/AndroidDisplay.h"
#include "platform/android/JavaBridge.h"
#include "platform/app/DeviceProfile.h"
#include "platform/core/World.h"

void SafeAreaSource::Describe(Screen& screen) const {
  if (JavaBridge& bridge = world_.Get<JavaBridge>(); bridge.isAndroid()) {
    screen.safeInsets = AndroidDisplay(bridge).SafeInsets(screen.size);
    return;
  }
  if (profile_) {
    const Screen device = profile_->ScreenOf(screen.size);
    screen.safeInsets = device.safeInsets;
    screen.dpi = device.dpi;
  } else {
    // Insets left in `screen` from before are cleared, not kept.
    screen.safeInsets = {};
  }
}
