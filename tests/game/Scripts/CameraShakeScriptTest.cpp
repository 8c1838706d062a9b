/*
 * Drives a camera shake frame by frame: a request sets canShake, the remaining time runs down at
 * decreaseFactor per second, and the flag clears when it is used up. The fixture's Build sets up
 * the scene and must run before a test uses its pointers.
 */
#include <gtest/gtest.h>

#include "Scripts/CameraShakeScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

struct Shake : WhaleFixture {
  GameObject* camera = nullptr;
  GameObject* crashText = nullptr;
  CameraShakeScript* shake = nullptr;

  void Build(float length) {
    world.Build([&] {
      camera = world.CreateObject("Camera");
      camera->transform().localPosition = {0, 5, -10};
      shake = camera->AddComponent<CameraShakeScript>();
      shake->shakeDuration = length;
      crashText = world.CreateObject("CrashText");
      crashText->SetActive(false);
      shake->crashText = crashText;
    });
    Frame();
  }
  Vector3 position() { return camera->transform().localPosition; }
};

TEST_F(Shake, LastsItsConfiguredSecondsWithinTheShakeRadiusAndKeepsTheLastOffset) {
  Build(0.5f);
  EXPECT_FALSE(shake->canShake);
  EXPECT_EQ(position(), (Vector3{0, 5, -10}));  // nothing before a request
  shake->Call("ShakeCamera");
  EXPECT_TRUE(crashText->activeSelf());
  int shakenFrames = 0;
  Vector3 last = position();
  // The cap of 100 frames ends the loop even if canShake never clears.
  while (shake->canShake && shakenFrames < 100) {
    Frame();
    // The frame that clears the flag sets no new offset, so it is neither counted nor compared
    // with the last one.
    if (!shake->canShake) break;
    ++shakenFrames;
    EXPECT_LE(Vector3::Distance(position(), {0, 5, -10}), 0.7f + 1e-5f);
    EXPECT_NE(position(), last);
    last = position();
  }
  // 0.5 s of 1/60 s frames, give or take the frame on which it ran out.
  EXPECT_GE(shakenFrames, 29);
  EXPECT_LE(shakenFrames, 31);
  Frame(5);
  EXPECT_EQ(position(), last);
  EXPECT_TRUE(crashText->activeSelf());

  // A new request shakes for the full length again.
  shake->ShakeCamera();
  // The first shake used up its time, so the request must have restored the configured 0.5 s.
  EXPECT_NEAR(shake->shakeDuration, 0.5f, 1e-6f);
  Frame(20);
  EXPECT_TRUE(shake->canShake);
}

TEST_F(Shake, ALengthOfZeroClearsOnTheNextFrameWithoutMoving) {
  Build(0);
  shake->ShakeCamera();
  EXPECT_TRUE(shake->canShake);
  Frame();
  EXPECT_FALSE(shake->canShake);
  EXPECT_EQ(position(), (Vector3{0, 5, -10}));
}

TEST_F(Shake, DecreaseFactorSetsTheRate) {
  Build(0.5f);
  shake->decreaseFactor = 2;  // twice as fast: a quarter of a second
  shake->ShakeCamera();
  // At rate 2, 0.5 s lasts 0.25 s, or 15 frames: 14 frames are still shaking, 17 are past the end.
  Frame(14);
  EXPECT_TRUE(shake->canShake);
  Frame(3);
  EXPECT_FALSE(shake->canShake);
}

}  // namespace
