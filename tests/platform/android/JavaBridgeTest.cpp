/*
 * Checks the bridge to Java in its two modes: off Android, where a call is recorded and logged as
 * an error, and on a simulated device, where calls yield usable objects. Both tests compare the
 * recorded calls as text, in order and with their arguments.
 */
#include "platform/android/JavaBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

struct JavaBridgeTest : ::testing::Test {
  World world;
  JavaBridge& bridge = world.Get<JavaBridge>();
  JavaBridgeTest() { world.log.echo = false; }

  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : bridge.calls()) out.push_back(c.ToString());
    return out;
  }
};

TEST_F(JavaBridgeTest, OffAndroidCallsAreRecordedDoNothingAndNameTheMissingClass) {
  EXPECT_FALSE(bridge.isAndroid());
  JavaClass plugin(bridge, "com.example.Plugin");
  // The string argument is recorded in quotes, which shows it was taken as text and not as a bool,
  // to which a pointer would also convert.
  plugin.Call("Init", {3, true, "text"});
  JavaObject result = plugin.CallObject("Make");
  EXPECT_TRUE(result.null());
  result.Call("Use");  // a null handle: not even recorded
  EXPECT_EQ(plugin.GetStaticInt("COUNT"), 0);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"com.example.Plugin.Init(3, true, \"text\")",
                                      "com.example.Plugin.Make()", "com.example.Plugin.COUNT"}));
  // One line for each recorded call; the call on the null handle adds none.
  ASSERT_EQ(world.log.lines().size(), 3u);
  EXPECT_EQ(world.log.lines()[0].level, Log::Level::Error);
  EXPECT_TRUE(
      world.log.Contains("no Java class com.example.Plugin (this build is not Android); "
                         "com.example.Plugin.Init(3, true, \"text\") did nothing"));
}

TEST_F(JavaBridgeTest, ASimulatedDeviceAnswersEveryCallAndRunsPostedWorkNextFrame) {
  bridge.SimulateAndroid(true);
  EXPECT_TRUE(bridge.isAndroid());
  JavaObject activity = JavaClass(bridge, "app.Player").GetStaticObject("currentActivity");
  EXPECT_FALSE(activity.null());
  int ran = 0;
  activity.Call("runOnUiThread", {JavaRunnable{[&] { ++ran; }}});
  JavaObject made(bridge, "java.lang.String", {"hi"});
  // A returned object is named after the call that made it, so the chain shows up as "trim()" and
  // then "trim().length()".
  made.CallObject("trim").Call("length");
  EXPECT_EQ(ran, 0);
  world.Frame(1.0 / 60);
  EXPECT_EQ(ran, 1);
  // A second frame shows that posted work is dropped after it has run once.
  world.Frame(1.0 / 60);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"app.Player.currentActivity",
                                      "app.Player.currentActivity.runOnUiThread(runnable)",
                                      "new java.lang.String(\"hi\")", "a java.lang.String.trim()",
                                      "a java.lang.String.trim().length()"}));
  EXPECT_TRUE(world.log.lines().empty());
}

}  // namespace
