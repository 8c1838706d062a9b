/*
 * Checks that pressing C hands control from one follow camera to the next. Build puts the follow
 * components and the manager on one object, with just the first follow enabled, and runs a frame
 * before any key is pressed. Tests then compare the enabled flags, in the order the components
 * were added, with the manager's camNum.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Whale/CamSmoothFollowScript.h"
#include "Whale/CameraManager.h"
#include "tests/game/WhaleFixture.h"

namespace {

struct CameraSwitch : WhaleFixture {
  CameraManager* manager = nullptr;
  std::vector<CamSmoothFollowScript*> follows;

  void Build(int followCount) {
    world.Build([&] {
      GameObject* camera = world.CreateObject("Main Camera");
      for (int i = 0; i < followCount; ++i) {
        follows.push_back(camera->AddComponent<CamSmoothFollowScript>());
        follows.back()->SetEnabled(i == 0);
      }
      manager = camera->AddComponent<CameraManager>();
    });
    Frame();
  }
  std::vector<bool> Enabled() {
    std::vector<bool> out;
    for (auto* f : follows) out.push_back(f->enabled());
    return out;
  }
  // The key is released for a frame of its own, so that the next call counts as a new press and
  // not as one long hold.
  void PressC() {
    Hold("c");
    Frame();
    Unhold("c");
    Frame();
  }
};

TEST_F(CameraSwitch, KeyCCyclesThroughTheFollowCamerasBackToTheFirst) {
  Build(3);
  EXPECT_EQ(manager->cams, follows);
  const std::vector<bool> expected[] = {
      {false, true, false}, {false, false, true}, {true, false, false}};
  for (int press = 0; press < 3; ++press) {
    PressC();
    EXPECT_EQ(Enabled(), expected[press]) << press;
    EXPECT_EQ(manager->camNum, (press + 1) % 3);
  }
}

TEST_F(CameraSwitch, CycleStaysZeroOneTwoWithFewerCameras) {
  Build(2);
  PressC();
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true}));
  PressC();  // index 2 is missing: nothing is enabled
  EXPECT_EQ(manager->camNum, 2);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false}));
  PressC();
  EXPECT_EQ(manager->camNum, 0);
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false}));
}

}  // namespace
