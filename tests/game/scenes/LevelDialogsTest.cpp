// The real level scene's dialogs: each one, once shown and slid in, offers every button its
// handlers need, on screen and not covered, at a 16:9 and at a wide phone screen; and its
// controls on the sides the player chose.
#include <string>
#include <vector>

#include "GameState/PrefKeys.h"
#include "platform/ui/Joystick.h"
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
        "MfxClicked", "ControlsClicked"}},
      {"ControlsDialog",
       1,
       {"LeftHandedClicked", "SteeringClicked(0)", "SteeringClicked(1)", "SteeringClicked(2)",
        "InvertClicked", "VibrationClicked", "CloseClicked"}},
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

// Left-handed, the joystick and the move button change sides, each as far from its edge as
// before and as big (the joystick's radius and dead zone as they were); the setting is read as
// the level starts and again when the controls dialog changes it.
TEST_P(RealLevelDialogs, ALeftHandedPlayerHasTheJoystickOnTheRight) {
  const float middle = GetParam().x / 2;
  struct Sides {
    Vector2 joystick, move;
    float radius, deadZone;
  };
  auto sides = [&] {
    auto* stick = Named("Joystick")->GetComponent<Joystick>();
    const auto corners = Named("MoveButton")->GetComponent<RectTransform>()->GetScreenCorners();
    return Sides{stick->ScreenCentre(), (corners[0] + corners[2]) / 2, stick->RadiusPixels(),
                 stick->deadZone};
  };
  Load();
  const Sides right = sides();
  EXPECT_LT(right.joystick.x, middle);
  EXPECT_GT(right.move.x, middle);

  ClearScene();
  prefs.SetInt(PrefKeys::LeftHanded, 1);
  Load();
  const Sides left = sides();
  EXPECT_GT(left.joystick.x, middle);
  EXPECT_LT(left.move.x, middle);
  EXPECT_NEAR(left.joystick.x, 2 * middle - right.joystick.x, 0.5f);
  EXPECT_NEAR(left.joystick.y, right.joystick.y, 0.5f);
  EXPECT_NEAR(left.move.x, 2 * middle - right.move.x, 0.5f);
  EXPECT_FLOAT_EQ(left.radius, right.radius);
  EXPECT_FLOAT_EQ(left.deadZone, right.deadZone);

  prefs.SetInt(PrefKeys::LeftHanded, 0);
  Named("GameUI")->SendMessage("ControlsChanged");
  EXPECT_NEAR(sides().joystick.x, right.joystick.x, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, RealLevelDialogs,
                         ::testing::Values(Vector2{1280, 720}, Vector2{2400, 1080}),
                         [](const auto& info) { return info.param.x > 2000 ? "Wide" : "Hd"; });

}  // namespace
