// The rate dialog in the real scenes that show one: rate sends the player to the store page of
// the package that links.cfg names, and copy puts the store link of its field on the clipboard.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Scripts/GameLinks.h"
#include "platform/android/JavaBridge.h"
#include "scenes/Scenes.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFixture.h"

namespace {

struct RealRateDialog : GameFixture {
  TempFolder folder{"rate-dialog"};
  const std::string link = "market://details?id=com.example.sea";

  RealRateDialog() {
    world.application.dataPath = folder.string();
    std::ofstream(folder.path() / GameLinks::kSettingsFile) << "game.package = com.example.sea\n";
    world.RegisterScene("MainMenu", BuildMainMenuScene);
    world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
    world.RegisterScene("Level", BuildLevelScene);
    world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
    world.RegisterPrefab("Prefabs/Music", BuildMusicTemplate);
    world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
  }
  // The scene with its rate dialog up and slid in.
  void OpenRateDialog(const char* scene) {
    Constansts::levelNum = 2;
    Constansts::isFromGamePlay = false;  // no interstitial on the way back to the menu
    world.LoadSceneNow(scene);
    Seconds(2.5);  // past the level's opening sheet
    GameObject* dialog = nullptr;
    world.VisitAll([&](GameObject& o) {
      if (o.name == "RateDialog") dialog = &o;
      return dialog == nullptr;
    });
    ASSERT_NE(dialog, nullptr);
    dialog->SetActive(true);
    Seconds(1);
  }
  // How many of the Java bridge's calls so far read `call`.
  long Calls(const std::string& call) {
    const auto& calls = world.Get<JavaBridge>().calls();
    return std::count_if(calls.begin(), calls.end(),
                         [&](const JavaBridge::Call& c) { return c.ToString() == call; });
  }
};

TEST_F(RealRateDialog, RateOpensTheStorePageOfTheGamesPackageInLinksCfg) {
  for (const char* scene : {"Level", "MainMenu", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    OpenRateDialog(scene);
    world.application.openedUrls.clear();
    ASSERT_TRUE(Tap("RateClicked"));
    EXPECT_EQ(world.application.openedUrls, std::vector<std::string>{link});
  }
}

TEST_F(RealRateDialog, OnAndroidCopyPutsTheStoreLinkOnTheClipboardAndTheRunInitialisesThePlugin) {
  world.Get<JavaBridge>().SimulateAndroid(true);
  long copies = 0;
  for (const char* scene : {"MainMenu", "Level", "MainMenu"}) {
    SCOPED_TRACE(scene);
    OpenRateDialog(scene);
    ASSERT_TRUE(Tap("ToAndroidClipBoard"));
    Frames(2);  // the clipboard's turn on the UI thread, then the toast's
    ++copies;
    EXPECT_EQ(Calls("android.content.ClipData.newPlainText(\"kestrel\", \"" + link + "\")"),
              copies);
    EXPECT_EQ(Calls("new java.lang.String(\"Copied to clipboard: " + link + "\")"), copies);
  }
  // The main menu made the run's ad object, which called the plug-in once for the whole run.
  EXPECT_EQ(Calls("com.dovar.orvoplugin.AndroidPlugin.InitDagger()"), 1);
}

}  // namespace
