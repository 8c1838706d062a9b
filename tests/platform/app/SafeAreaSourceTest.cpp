#include "platform/app/SafeAreaSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/JavaBridge.h"
#include "platform/app/DeviceProfile.h"
#include "platform/core/World.h"

namespace {

Screen Described(const SafeAreaSource& source, Vector2 size) {
  Screen screen;
  screen.size = size;
  source.Describe(screen);
  return screen;
}

// On the desktop the profile's cutout and corners follow the window's size: half the pixels,
// half the inset; a plain window has none.
TEST(SafeAreaSourceTest, TheDesktopTakesTheProfileScaledToTheWindow) {
  World world;
  world.log.echo = false;
  const SafeAreaSource cutout(world, DeviceProfile::Find("phone-cutout"));
  EXPECT_EQ(Described(cutout, {2340, 1080}).safeInsets, (ScreenInsets{136, 0, 0, 0}));
  const Screen half = Described(cutout, {1170, 540});
  EXPECT_EQ(half.safeInsets, (ScreenInsets{68, 0, 0, 0}));
  EXPECT_NEAR(half.dpi, 204.5f, 1e-3f);
  // Rounded corners keep both short edges clear by their radius.
  const SafeAreaSource tall(world, DeviceProfile::Find("phone-tall"));
  EXPECT_EQ(Described(tall, {2400, 1080}).safeInsets, (ScreenInsets{118, 0, 118, 0}));
  const SafeAreaSource plain(world, nullptr);
  EXPECT_EQ(Described(plain, {1280, 720}).safeInsets, (ScreenInsets{}));
  EXPECT_TRUE(world.Get<JavaBridge>().calls().empty());  // the desktop never asks Java
}

// On Android the activity's window says where the cutout is and how round the corners are,
// whatever profile the command line named.
TEST(SafeAreaSourceTest, AndroidAsksTheActivityForItsCutoutAndCorners) {
  World world;
  world.log.echo = false;
  JavaBridge& bridge = world.Get<JavaBridge>();
  bridge.SimulateAndroid(true);
  bridge.SimulateInt("getSafeInsetRight", 120);
  bridge.SimulateInt("getSafeInsetTop", 24);
  bridge.SimulateInt("getRadius", 60);
  const SafeAreaSource source(world, DeviceProfile::Find("tablet-4x3"));
  EXPECT_EQ(Described(source, {2340, 1080}).safeInsets, (ScreenInsets{60, 24, 120, 0}));
  std::vector<std::string> calls;
  for (const JavaBridge::Call& c : bridge.calls()) calls.push_back(c.member);
  const std::vector<std::string> expected{
      "currentActivity",     "getWindow",         "getDecorView",
      "getRootWindowInsets", "getDisplayCutout",  "getSafeInsetLeft",
      "getSafeInsetTop",     "getSafeInsetRight", "getSafeInsetBottom"};
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 9), expected);
}

}  // namespace
