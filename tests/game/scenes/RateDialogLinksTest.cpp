// Every rate dialog of the game, in the real scenes that show one, sends the player to the store
// page of the package that links.cfg names.
#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/GameLinks.h"
#include "scenes/Scenes.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFixture.h"

namespace {

struct RateDialogLinks : GameFixture {
  // Made before the constructor's body runs, so the path is there to write the settings into.
  TempFolder folder{"rate-links"};

  RateDialogLinks() {
    world.application.dataPath = folder.string();
    // The stream is a temporary, closed at the end of this statement, so the settings are on disk
    // before a scene loads.
    std::ofstream(folder.path() / GameLinks::kSettingsFile) << "game.package = com.example.sea\n";
    world.RegisterScene("MainMenu", BuildMainMenuScene);
    world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
    world.RegisterScene("Level", BuildLevelScene);
    world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
    world.RegisterPrefab("Prefabs/Music", BuildMusicTemplate);
    world.RegisterPrefab("Prefabs/AdsManager", BuildAdsManagerTemplate);
  }
  // Gives the first object of that name, or null. The visitor returns false once it has a match,
  // which ends the walk; VisitAll is used because a dialog not yet shown is inactive.
  GameObject* Named(const std::string& name) const {
    GameObject* found = nullptr;
    world.VisitAll([&](GameObject& o) {
      if (o.name == name) found = &o;
      return found == nullptr;
    });
    return found;
  }
};

TEST_F(RateDialogLinks, RateOpensTheStorePageOfTheGamesPackageInLinksCfg) {
  for (const char* scene : {"Level", "MainMenu", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    Constansts::levelNum = 2;
    world.LoadSceneNow(scene);
    Seconds(2.5);  // past the level's opening sheet
    GameObject* dialog = Named("RateDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->SetActive(true);
    Seconds(1);
    // One world serves all three scenes, so links left from an earlier pass would break the
    // whole-list comparison below.
    world.application.openedUrls.clear();
    ASSERT_TRUE(Tap("RateClicked"));
    // Exactly one link must open, its id being the value written to the settings.
    EXPECT_EQ(world.application.openedUrls,
              std::vector<std::string>{"market://details?id=com.example.sea"});
  }
}

}  // namespace
