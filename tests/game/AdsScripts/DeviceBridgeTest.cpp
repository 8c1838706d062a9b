/*
 * Checks the scripts that talk to the device through the Java bridge, and the third network's
 * scripts, which never have an ad to give. The bridge records each call as text, so the tests
 * compare what was asked of Java, and in which order, on a simulated Android and off it. Work sent
 * to the UI thread runs in later frames, so frames must pass before the calls are read.
 */
#include <string>
#include <vector>

#include "AdsScripts/DoVarCaller.h"
#include "AdsScripts/OrvoAdsRewardedButton.h"
#include "AdsScripts/OrvoAdsScript.h"
#include "AdsScripts/ShowToast.h"
#include "platform/android/JavaBridge.h"
#include "platform/ui/InputField.h"
#include "tests/game/GameFixture.h"

namespace {

// `toast` and `field` stay null until `Build` is called. It is kept out of the constructor so that
// a test can switch the bridge to Android before the components exist.
struct DeviceBridge : GameFixture {
  JavaBridge& bridge = world.Get<JavaBridge>();
  ShowToast* toast = nullptr;
  InputField* field = nullptr;

  void Build() {
    world.Build([&] {
      toast = Object("CopyPanel")->AddComponent<ShowToast>();
      field = Object("CodeField")->AddComponent<InputField>();
    });
    Frames(1);
  }
  // Turns the record into plain strings, so one comparison checks content, order and number of
  // calls together.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : bridge.calls()) out.push_back(c.ToString());
    return out;
  }
};

TEST_F(DeviceBridge, OffAndroidTheToastDoesNothingAndThePluginCallIsReportedMissing) {
  Build();
  field->text = "ABC";
  toast->ToAndroidClipBoard(field);
  toast->showToastOnUiThread("hello");
  Frames(2);
  // Must come before the plugin object is added, because its call is recorded even off Android.
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_TRUE(world.log.lines().empty());

  world.Build([&] { Object("Plugin")->AddComponent<DoVarCaller>(); });
  Frames(1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"com.dovar.orvoplugin.AndroidPlugin.InitDagger()"});
  EXPECT_TRUE(world.log.Contains("no Java class com.dovar.orvoplugin.AndroidPlugin"));
}

TEST_F(DeviceBridge, OnAndroidAnEmptyFieldIsCopiedAndConfirmedByAShortToastOnTheUiThread) {
  bridge.SimulateAndroid(true);
  Build();
  const std::string activity = std::string(JavaBridge::kPlayerClass) + ".currentActivity";
  toast->ToAndroidClipBoard(field);
  Frames(3);  // the clipboard's turn on the UI thread, then the toast's
  // The first `runOnUiThread` comes before any clipboard call, which shows that the copying waits
  // for its turn. The second comes after `setPrimaryClip`, so the toast is asked for only once the
  // text is copied. The empty field gives an empty clip and leaves nothing after "Copied to
  // clipboard: ". The last argument of `makeText`, 0, is the value of `LENGTH_SHORT`.
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         activity,
                         activity + ".getApplicationContext()",
                         activity + ".runOnUiThread(runnable)",
                         "android.content.Context.CLIPBOARD_SERVICE",
                         activity + ".getSystemService(android.content.Context.CLIPBOARD_SERVICE)",
                         "android.content.ClipData.newPlainText(\"kestrel\", \"\")",
                         activity + ".getSystemService().setPrimaryClip("
                                    "android.content.ClipData.newPlainText())",
                         activity + ".runOnUiThread(runnable)",
                         "new java.lang.String(\"Copied to clipboard: \")",
                         "android.widget.Toast.LENGTH_SHORT",
                         "android.widget.Toast.makeText(" + activity +
                             ".getApplicationContext(), a java.lang.String, 0)",
                         "android.widget.Toast.makeText().show()",
                     }));
  ASSERT_EQ(world.log.lines().size(), 2u);
  EXPECT_EQ(world.log.lines()[0].text, "CopyPanel (ShowToast): Running on UI thread");
  EXPECT_EQ(world.log.lines()[1].text, "CopyPanel (ShowToast): Running on UI thread");
}

TEST(ThirdNetwork, NeverHasAnAdAndItsButtonDropsAnEmptyPlacement) {
  World world;
  OrvoAdsScript* orvo = nullptr;
  OrvoAdsRewardedButton *empty = nullptr, *named = nullptr;
  // The ids are set inside the build, before the frame below runs.
  world.Build([&] {
    GameObject* o = world.CreateObject("Ads");
    orvo = o->AddComponent<OrvoAdsScript>();
    orvo->androidGameId = "123";
    empty = o->AddComponent<OrvoAdsRewardedButton>();
    empty->zoneId = "";
    named = o->AddComponent<OrvoAdsRewardedButton>();
    named->zoneId = "rewardedVideo";
  });
  EXPECT_FALSE(orvo->IsAdAvailable());
  bool ran = false;
  orvo->ShowAd([&] { ran = true; }, true);
  // Gives a late callback a frame in which to run before `ran` is checked.
  world.Frame(1.0 / 60);
  EXPECT_FALSE(orvo->IsAdAvailable());
  EXPECT_FALSE(ran);
  // An empty id becomes no value at all, while a real name is kept as it was.
  EXPECT_FALSE(empty->zoneId.has_value());
  EXPECT_EQ(named->zoneId, "rewardedVideo");
}

}  // namespace
