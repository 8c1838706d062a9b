/*
 * Walks over the bridge from the current activity to its root window insets, then merges the
 * cutout's four insets and one corner radius into the safe insets.
 */
#include "platform/android/AndroidDisplay.h"

#include <algorithm>

#include "platform/android/JavaBridge.h"

ScreenInsets AndroidDisplay::SafeInsets(Vector2 size) const {
  JavaObject activity =
      JavaClass(bridge_, JavaBridge::kPlayerClass).GetStaticObject("currentActivity");
  JavaObject insets =
      activity.CallObject("getWindow").CallObject("getDecorView").CallObject("getRootWindowInsets");
  ScreenInsets safe;
  JavaObject cutout = insets.CallObject("getDisplayCutout");
  if (!cutout.null()) {
    safe.left = static_cast<float>(cutout.CallInt("getSafeInsetLeft"));
    safe.top = static_cast<float>(cutout.CallInt("getSafeInsetTop"));
    safe.right = static_cast<float>(cutout.CallInt("getSafeInsetRight"));
    safe.bottom = static_cast<float>(cutout.CallInt("getSafeInsetBottom"));
  }
  // RoundedCorner.POSITION_TOP_LEFT .. POSITION_BOTTOM_LEFT are 0 .. 3.
  int radius = 0;
  // A corner that answers null is skipped, and the largest radius stands for all four: 0, 40, 40
  // and 20 give 40.
  for (int position = 0; position < 4; ++position) {
    JavaObject corner = insets.CallObject("getRoundedCorner", {position});
    if (!corner.null()) radius = std::max(radius, corner.CallInt("getRadius"));
  }
  return safe.ClearOfCorners(static_cast<float>(radius), size);
}
