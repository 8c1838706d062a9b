#include "GameState/PrefKeys.h"
#include "Scripts/SoundScript.h"
#include "platform/physics/WheelCollider.h"
#include "tests/game/GameFixture.h"

namespace {

// A car's motor sound: the component with its two sources, two wheels and the two sound objects
// it switches off when effects are off.
struct Motor : GameFixture {
  SoundScript* sound = nullptr;
  WheelCollider *left = nullptr, *right = nullptr;
  GameObject *sounds = nullptr, *skid = nullptr;

  void Build() {
    world.Build([&] {
      GameObject* car = Object("Car");
      sound = car->AddComponent<SoundScript>();
      sounds = Object("Sounds", car);
      skid = Object("Skid Sound AudioSource", car);
      sound->onSound = Source(Object("On", sounds));
      sound->offSound = Source(Object("Off", sounds));
      left = Object("RearLeft", car)->AddComponent<WheelCollider>();
      right = Object("RearRight", car)->AddComponent<WheelCollider>();
      sound->rearLeft = left;
      sound->rearRight = right;
    });
    Frames(1);
  }
  void Wheels(float rpm) { left->rpm = right->rpm = rpm; }
  // One update inside a frame of 1/60 s, as the driving component would make it.
  void Drive(bool accelerator, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      sound->InputValues(0, accelerator);
    }
  }
  float onPitch() const { return sound->onSound->pitch; }
  float offPitch() const { return sound->offSound->pitch; }
  float onVolume() const { return sound->onSound->volume; }
  float offVolume() const { return sound->offSound->volume; }
};

TEST_F(Motor, PitchFollowsTheAverageWheelSpeedUpToItsCeiling) {
  Build();
  struct Case {
    float left, right, on, off;
  };
  // At rest 0.8 and 0.55; 720 rpm on average reaches the top pitch with the starting base.
  for (Case c : {Case{0, 0, 0.8f, 0.55f}, Case{720, 720, 1.4f, 1.15f}, Case{1440, 0, 1.4f, 1.15f},
                 Case{360, 360, 1.1f, 0.85f}, Case{3000, 3000, 1.4f, 1.4f},
                 Case{-3000, -3000, 0.6f, 0.35f}}) {
    SCOPED_TRACE(testing::Message() << c.left << " / " << c.right << " rpm");
    left->rpm = c.left;
    right->rpm = c.right;
    Drive(false);
    EXPECT_NEAR(onPitch(), c.on, 1e-5);
    EXPECT_NEAR(offPitch(), c.off, 1e-5);
  }
}

TEST_F(Motor, AcceleratorCrossFadesTheTwoSounds) {
  Build();
  Drive(false);
  EXPECT_FLOAT_EQ(offVolume(), 0.25f);
  EXPECT_FLOAT_EQ(onVolume(), 0.08f);  // the source's full volume drops into the band at once

  Drive(true);
  EXPECT_FLOAT_EQ(offVolume(), 0);
  EXPECT_NEAR(onVolume(), 0.3f, 1e-6);  // |0.8 - 0.8| → 0.06, raised to the floor of 0.3
  Drive(true, 6);                       // a tenth of a second later: one unit per second
  EXPECT_NEAR(onVolume(), 0.4f, 1e-4);
  Drive(true, 60);
  EXPECT_FLOAT_EQ(onVolume(), 0.6f);

  Drive(false);
  EXPECT_FLOAT_EQ(offVolume(), 0.25f);
  EXPECT_FLOAT_EQ(onVolume(), 0.08f);
  Drive(false, 60);
  EXPECT_GE(onVolume(), 0.06f);
  EXPECT_LE(onVolume(), 0.08f);
}

TEST_F(Motor, GearChangeDipsTheSoundForATenthOfASecondAndIgnoresUpdates) {
  Build();
  Wheels(720);
  Drive(true, 30);
  const float before = onPitch();

  sound->ChangeGear();
  EXPECT_TRUE(sound->changingGear());
  EXPECT_FLOAT_EQ(offVolume(), 0.4f);
  EXPECT_FLOAT_EQ(onVolume(), 0);
  EXPECT_NEAR(onPitch(), before - 0.2f, 1e-5);
  EXPECT_NEAR(sound->basePitch(), 0.6f, 1e-6);

  sound->ChangeGear();  // ignored: the change is under way
  Drive(true, 3);       // ignored too
  EXPECT_NEAR(sound->basePitch(), 0.6f, 1e-6);
  EXPECT_NEAR(onPitch(), before - 0.2f, 1e-5);

  Frames(4);  // past 0.1 s
  EXPECT_FALSE(sound->changingGear());
  EXPECT_FLOAT_EQ(offVolume(), 0);
  EXPECT_FLOAT_EQ(offPitch(), 1.2f);
  EXPECT_NEAR(onVolume(), -0.1f, 1e-6);  // heard as silence until the next update raises it
}

TEST_F(Motor, BasePitchClimbsBackOnlyToSixTenths) {
  Build();
  sound->ChangeGear();
  Frames(10);
  Drive(false, 120);
  EXPECT_NEAR(sound->basePitch(), 0.6f, 1e-6);  // the first change: 0.8 → 0.6, and it stays
  EXPECT_NEAR(onPitch(), 0.6f, 1e-6);

  sound->ChangeGear();
  Frames(10);
  EXPECT_NEAR(sound->basePitch(), 0.4f, 1e-6);
  Drive(false, 60);  // 0.1 per second
  EXPECT_NEAR(sound->basePitch(), 0.5f, 1e-3);
  Drive(false, 120);
  EXPECT_NEAR(sound->basePitch(), 0.6f, 1e-6);
}

TEST_F(Motor, EffectsSwitchDecidesWhetherTheSoundObjectsStayOn) {
  for (int stored : {0, 1, 2}) {
    SCOPED_TRACE(stored);
    ClearScene();
    prefs.SetInt(PrefKeys::Sfx, stored);
    Build();
    EXPECT_EQ(sounds->activeSelf(), stored != 1);
    EXPECT_EQ(skid->activeSelf(), stored != 1);
  }
}

}  // namespace
