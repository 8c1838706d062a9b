// The real level scene's dialogs: each one, once shown and slid in, offers every button its
// handlers need, on screen and not covered, at a 16:9 and at a wide phone screen.
#include <string>
#include <vector>

#include "scenes/Scenes.h"
#include "tests/game/GameFixture.h"

namespace {

struct DialogCase {
  const char* dialog;
  float seconds;  // until its panel is in
  std::vector<const char*> handlers;
};

struct RealLevelDialogs : GameFixture, ::testing::WithParamInterface<Vector2> {
  void Load() {
    world.screen.size = GetParam();
    world.time.timeScale = 1;  // the pause menu of the case before froze it
    Constansts::levelNum = 2;
    world.RegisterScene("Level", BuildLevelScene);
    world.RegisterPrefab("Prefabs/Blood", BuildBloodTemplate);
    world.LoadSceneNow("Level");
    Seconds(2.5);  // past the opening sheet
  }
  GameObject* Named(const std::string& name) const {
    GameObject* found = nullptr;
    world.VisitAll([&](GameObject& o) {
      if (o.name == name) found = &o;
      return found == nullptr;
    });
    return found;
  }
};

TEST_P(RealLevelDialogs, EveryButtonOfEveryDialogCanBeTapped) {
  const DialogCase cases[] = {
      {"PauseDialog",
       1,
       {"ResumeClicked", "RestartClicked", "MainMenuClicked", "LevelsClicked", "SfxClicked",
        "MfxClicked"}},
      {"MainMenuDialog", 1, {"MainMenuClicked", "NotNowClicked"}},
      {"RestartDialog", 1, {"RestartClicked", "NotNowClicked"}},
      {"LevelFailDialog",
       1,
       {"WatchAdClicked", "RestartClicked", "MainMenuClicked", "LevelsClicked"}},
      {"WatchVideoDialog", 1, {"YesClicked", "NotNowClicked"}},
      {"RateDialog", 1, {"RateClicked", "NotNowClicked", "ToAndroidClipBoard"}},
      {"LevelCompleteDialog",
       3.5,
       {"NextLevelClicked", "RestartClicked", "MainMenuClicked", "LevelsClicked"}},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.dialog);
    ClearScene();
    Load();
    GameObject* dialog = Named(c.dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->activeSelf());  // nothing shows a dialog before its time
    dialog->SetActive(true);
    Seconds(c.seconds);
    for (const char* handler : c.handlers) {
      Vector2 point;
      std::string error;
      EXPECT_TRUE(FindClickTarget(world, handler, point, error)) << error;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RealLevelDialogs,
                         ::testing::Values(Vector2{1280, 720}, Vector2{2400, 1080}),
                         [](const auto& info) { return info.param.x > 2000 ? "Wide" : "Hd"; });

}  // namespace
