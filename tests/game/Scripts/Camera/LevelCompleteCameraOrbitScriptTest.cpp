/*
 * Checks the camera move that ends a level. Build leaves the showcase camera switched off, and
 * activating it starts the sequence: it jumps to the player's viewpoint child, circles the centre
 * child once, then stops and opens the level-complete dialog. A sound and a screenshot run on
 * their own timers alongside the orbit. The player is found by the "Car" tag, and without that or
 * its two child points the camera stays where it was placed.
 */
#include <cmath>

#include "Scripts/Camera/LevelCompleteCameraOrbitScript.h"
#include "tests/game/GameFixture.h"

namespace {

// The player object (tagged "Car") with the orbit centre and the viewpoint, a showcase camera
// that is switched on at the end of the level, and the level-complete screen it opens.
struct Showcase : GameFixture {
  GameObject *car = nullptr, *centre = nullptr, *viewpoint = nullptr, *camera = nullptr,
             *dialog = nullptr;
  LevelCompleteCameraOrbitScript* orbit = nullptr;

  void Build(Vector3 carAt, bool withChildren = true) {
    world.Build([&] {
      car = Object("Whale");
      car->tag = "Car";
      car->transform().localPosition = carAt;
      // The player is turned so that the child points' world positions differ from their local
      // offsets in direction as well as place.
      car->transform().SetEulerAngles({0, 40, 0});
      if (withChildren) {
        centre = Object("CenterOfMass", car);
        centre->transform().localPosition = {0, 1, 0};
        viewpoint = Object("LevelCompleteCameraPos", car);
        viewpoint->transform().localPosition = {6, 3, 10};
        viewpoint->transform().SetLocalEulerAngles({10, 200, 0});
      }
      dialog = Object("LevelCompleteDialog", nullptr, false);
      // Created inactive so that each test chooses the moment the sequence starts, after the rest
      // of the scene exists.
      camera = Object("LevelCompleteCamera", nullptr, false);
      camera->transform().localPosition = {1, 2, 3};
      Source(camera, Clip("Showcase"));
      orbit = camera->AddComponent<LevelCompleteCameraOrbitScript>();
      orbit->xspeed = 4;
      orbit->levelCompleteDialog = dialog;
    });
  }
  Vector3 Position() const { return camera->transform().position(); }
};

TEST_F(Showcase, StartsAtTheViewpointThenCirclesOnceLookingDownAndOpensTheScreen) {
  // A player on the negative side of the world: the orbit still goes round.
  for (Vector3 at : {Vector3{40, -18, 10}, Vector3{-60, -18, -30}, Vector3{0, -18, 0}}) {
    SCOPED_TRACE(at.x);
    // Removes the previous pass's player and camera, so only one object carries the "Car" tag.
    ClearScene();
    Build(at);
    camera->SetActive(true);
    // No frame has run since activation, so the jump to the viewpoint must happen on enabling.
    EXPECT_LT(Vector3::Distance(Position(), viewpoint->transform().position()), 1e-4f);
    const Vector3 centreAt = centre->transform().position();
    float last = 0;
    int frames = 0;
    // The cap of 3600 frames, one minute, turns an orbit that never stops into a failure instead
    // of a hang.
    while (!orbit->stopped() && frames < 60 * 60) {
      Frames(1);
      ++frames;
      ASSERT_GE(orbit->angle(), last);
      last = orbit->angle();
      EXPECT_NEAR(Vector3::Distance(Position(), centreAt), 10, 1e-3f);
      // Always 19 degrees above the centre, looking at it.
      const Vector3 forward = camera->transform().forward();
      EXPECT_NEAR(forward.y, -std::sin(19 * 3.14159265f / 180), 1e-4f);
      // Dividing by the orbit distance of 10 gives a unit vector that can be compared with
      // forward.
      const Vector3 toCentre = (centreAt - Position()) / 10;
      EXPECT_NEAR(Vector3::Distance(forward, toCentre), 0, 1e-3f);
      // The dialog must open in the very frame the orbit stops, neither earlier nor later.
      EXPECT_EQ(dialog->activeSelf(), orbit->stopped());
    }
    ASSERT_TRUE(orbit->stopped());
    EXPECT_GE(orbit->angle(), 359);
    // A frame advances about 0.63 degrees, so the stop at 359 may overshoot slightly.
    EXPECT_LT(orbit->angle(), 362);
    // 9.46 units from the centre at 4 degrees a second per unit: about 9.5 s round.
    EXPECT_NEAR(frames / 60.0, 359 / (4 * 10 * std::cos(19 * 3.14159265f / 180)), 0.2);
    const Vector3 rest = Position();
    Seconds(1);
    EXPECT_EQ(Position(), rest);
  }
}

TEST_F(Showcase, PlaysItsSoundAfterASecondAndSnapsTheScreenAfterOneToFourSeconds) {
  Constansts::levelNum = 3;
  Build({10, 0, 10});
  camera->SetActive(true);
  // 57 frames, just short of a second; the 6 below bring it to 1.05 s, and the last 180 to 4.05 s,
  // past the latest moment for the screenshot.
  Seconds(0.95);
  EXPECT_EQ(PlayCount("Showcase"), 0);
  EXPECT_FALSE(world.log.Contains("Level3Comp.png"));
  Seconds(0.1);
  EXPECT_EQ(PlayCount("Showcase"), 1);
  Seconds(3);
  EXPECT_TRUE(world.log.Contains("Level3Comp.png"));
}

TEST_F(Showcase, EnabledAgainAfterTheOrbitItRestsAtTheViewpoint) {
  Build({10, 0, 10});
  camera->SetActive(true);
  // Longer than the orbit's roughly 9.5 s, so it has finished.
  Seconds(12);
  ASSERT_TRUE(orbit->stopped());
  camera->SetActive(false);
  // Closed by hand, so that the check below would notice the dialog being opened a second time.
  dialog->SetActive(false);
  camera->SetActive(true);
  Seconds(2);
  EXPECT_LT(Vector3::Distance(Position(), viewpoint->transform().position()), 1e-4f);
  EXPECT_FALSE(dialog->activeSelf());
  // The sound does repeat on each enabling, a second after it; only the circling and the dialog
  // are not repeated.
  EXPECT_EQ(PlayCount("Showcase"), 2);
}

TEST_F(Showcase, WithoutThePlayersPointsTheCameraStaysAndOpensNothing) {
  // First the tagged player lacks its child points; the second half has the points but no tag.
  // Each wait of 15 s outlasts a full orbit.
  Build({10, 0, 10}, false);
  camera->SetActive(true);
  Seconds(15);
  EXPECT_EQ(Position(), (Vector3{1, 2, 3}));
  EXPECT_FALSE(dialog->activeSelf());
  ClearScene();
  Build({10, 0, 10});
  // Removed before the camera is switched on, so its search for the player finds nothing.
  car->tag = "Untagged";
  camera->SetActive(true);
  Seconds(15);
  EXPECT_EQ(Position(), (Vector3{1, 2, 3}));
  EXPECT_FALSE(dialog->activeSelf());
}

}  // namespace
