#include <gtest/gtest.h>

#include "Scripts/CharacterControlScript.h"
#include "tests/game/WhaleFixture.h"

namespace {

TEST_F(WhaleFixture, CharacterControlFeedsTheKeyboardAxesOrElseTheJoystickIntoTheAnimator) {
  Animator* animator = nullptr;
  world.Build([&] {
    GameObject* o = world.CreateObject("Diver");
    animator = o->AddComponent<Animator>();
    o->AddComponent<CharacterControlScript>();
  });
  // The joystick (arrow keys) when the keyboard's own axes rest.
  Hold("up");
  Hold("left");
  Frame(3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Walk"), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), -1);
  // The keyboard's own axes win as soon as one of them moves, the other reading 0 then.
  Hold("d");
  Frame(3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Walk"), 0);
  EXPECT_GT(animator->GetFloat("Turn"), 0);
  EXPECT_LT(animator->GetFloat("Turn"), 1);  // the axis is still ramping up
  Unhold("d");
  Unhold("up");
  Unhold("left");
  Frame(30);
  EXPECT_FLOAT_EQ(animator->GetFloat("Walk"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), 0);
}

TEST_F(WhaleFixture, CharacterControlWithoutAnAnimatorDoesNothingHarmful) {
  world.Build([&] { world.CreateObject("Diver")->AddComponent<CharacterControlScript>(); });
  Hold("w");
  Frame(5);
  auto* c = world.Find("Diver")->GetComponent<CharacterControlScript>();
  EXPECT_GT(c->v, 0);
}

}  // namespace
