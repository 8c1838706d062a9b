/*
 * Steps an Animator in frames of 1/60 second and checks what its clips are told. A clip is a
 * function that gets the object, the clip's time and its weight. Parameters set by name decide
 * which clips play, and a fade time how fast their weight changes. The tests record the last call
 * in local variables, so a value that stays put can mean that the clip was not called.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

struct AnimatorTest : ::testing::Test {
  World world;
  GameObject* object = world.CreateObject("Whale");
  Animator* animator = object->AddComponent<Animator>();
  // Sixty frames make one second of unscaled time, which is how the frame counts in the tests are
  // worked out.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
};

TEST_F(AnimatorTest, ParametersReadBackAndUnknownNamesReadAsNothing) {
  // Asking for a name that was never set is allowed and gives false or 0.
  EXPECT_FALSE(animator->GetBool("Swim"));
  EXPECT_EQ(animator->GetFloat("Walk"), 0);
  EXPECT_EQ(animator->GetInteger("Level"), 0);
  animator->SetBool("Swim", true);
  animator->SetFloat("Walk", 0.5f);
  animator->SetInteger("Level", 3);
  animator->SetTrigger("Jump");
  EXPECT_TRUE(animator->GetBool("Swim"));
  EXPECT_EQ(animator->GetFloat("Walk"), 0.5f);
  EXPECT_EQ(animator->GetInteger("Level"), 3);
  EXPECT_TRUE(animator->GetTrigger("Jump"));
  animator->ResetTrigger("Jump");
  EXPECT_FALSE(animator->GetTrigger("Jump"));
}

TEST_F(AnimatorTest, ABoolClipFadesInOverItsFadeTimeWhileTheBaseClipGivesWay) {
  // No weight or time is ever -1, so this marks a clip that has not been called yet.
  float idleWeight = -1, swimWeight = -1, swimTime = -1;
  animator->AddClip("Idle", [&](GameObject&, float, float w) { idleWeight = w; });
  animator->AddClip(
      "Swim",
      [&](GameObject&, float t, float w) {
        swimWeight = w;
        swimTime = t;
      },
      Animator::WhileBool("Swim"), 0.5f);
  Frames(1);
  EXPECT_EQ(idleWeight, 1);
  EXPECT_EQ(swimWeight, -1);  // never played while its weight is 0

  animator->SetBool("Swim", true);
  // 15 frames are 0.25 s of a 0.5 s fade, so the weight is 0.5 and the base clip keeps the other
  // half.
  Frames(15);  // a quarter of a second: half way
  EXPECT_NEAR(animator->ClipWeight("Swim"), 0.5f, 1e-3f);
  EXPECT_NEAR(idleWeight, 0.5f, 1e-3f);
  Frames(30);
  EXPECT_FLOAT_EQ(swimWeight, 1);
  EXPECT_FLOAT_EQ(animator->ClipWeight("Idle"), 0);
  // The clip has played 45 frames, 15 + 30, but the first one was at time 0, which leaves 44
  // steps.
  EXPECT_NEAR(swimTime, 44 / 60.0f, 1e-3f);  // time runs from the first frame it played

  animator->SetBool("Swim", false);
  Frames(30);
  EXPECT_EQ(swimWeight, 0);  // played once more at weight 0
  EXPECT_FLOAT_EQ(idleWeight, 1);
  animator->SetBool("Swim", true);
  Frames(1);
  EXPECT_EQ(swimTime, 0);  // fading in from nothing starts the clip again
}

TEST_F(AnimatorTest, AFadeClipChangesAnAlphaOverAShortTimeAndEndsExactlyAtRest) {
  float alpha = 1;
  animator->AddClip(
      "FadeOut", [&](GameObject&, float, float w) { alpha = 1 - w; },
      Animator::WhileBool("FadeOut"), 0.4f);
  animator->SetBool("FadeOut", true);
  Frames(12);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  Frames(20);
  // An exact match: the weight has to stop at 1 and not just come near it, or a faint picture
  // would remain. The fade needs 24 frames and has had 32.
  EXPECT_EQ(alpha, 0);
  animator->SetBool("FadeOut", false);
  Frames(60);
  // alpha changes only inside the clip, so it gets back to 1 only if the clip is called one last
  // time with weight 0.
  EXPECT_EQ(alpha, 1);
}

TEST_F(AnimatorTest, ATriggerClipPlaysForItsTimeAndTakesTheTrigger) {
  int plays = 0;
  // Counts only calls with some weight, so a closing call at weight 0 would not add to the total.
  animator->AddClip(
      "Splash", [&](GameObject&, float, float w) { plays += w > 0; },
      Animator::AfterTrigger("Splash", 0.5f), 0);
  animator->SetTrigger("Splash");
  Frames(1);
  EXPECT_FALSE(animator->GetTrigger("Splash"));
  Frames(60);
  // 0.5 s at 60 frames a second is 30 plays. The other 31 frames add none, since the trigger was
  // used up by the first.
  EXPECT_EQ(plays, 30);
}

TEST_F(AnimatorTest, OnlyEnabledAnimatorsOnActiveObjectsAdvanceAndTimeFollowsTheScale) {
  float time = 0;
  animator->AddClip("Idle", [&](GameObject&, float t, float) { time = t; });
  // The first frame plays at time 0, so 31 frames are needed to reach 30 / 60 = 0.5.
  Frames(31);
  EXPECT_NEAR(time, 0.5f, 1e-4f);
  animator->SetEnabled(false);
  Frames(30);
  EXPECT_NEAR(time, 0.5f, 1e-4f);
  animator->SetEnabled(true);
  object->SetActive(false);
  Frames(30);
  EXPECT_NEAR(time, 0.5f, 1e-4f);
  object->SetActive(true);
  world.time.timeScale = 0.5f;
  // 60 frames at half speed add 0.5 s to the 0.5 s from before. The frames spent disabled or
  // inactive are not made up for.
  Frames(60);
  EXPECT_NEAR(time, 1.0f, 1e-3f);
  // timeScale is still 0.5, yet these 60 frames add a whole second.
  animator->unscaledTime = true;
  Frames(60);
  EXPECT_NEAR(time, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, ASwimClipBendsTheTailButNotTheHeadForOneFrame) {
  auto body = Primitives::Box({1, 1, 4});  // head at z = 2, tail tip at z = -2
  auto* renderer = object->AddComponent<SkinnedMeshRenderer>();
  renderer->sharedMesh = body.get();
  // With a fade time of 0 the clip has its full weight in the first frame after the bool is set.
  animator->AddClip("Swim", SkinnedMeshRenderer::WaveClip(0.1f, 1.0f), Animator::WhileBool("Swim"),
                    0);
  Mesh bent;
  Frames(1);
  renderer->BakeMesh(bent);
  EXPECT_EQ(bent.vertices, body->vertices);  // at rest

  animator->SetBool("Swim", true);
  // The first of the 16 frames is at time 0, so the pose is the one at 15 / 60 = 0.25 s.
  Frames(16);  // a quarter beat in
  renderer->BakeMesh(bent);
  // Adds up sizes without signs, so moves up and down can't cancel out.
  float headMove = 0, tailMove = 0;
  for (size_t i = 0; i < body->vertices.size(); ++i) {
    Vector3 d = bent.vertices[i] - body->vertices[i];
    EXPECT_NEAR(d.x, 0, 1e-6f);  // the bend is along the bend direction only (up)
    EXPECT_NEAR(d.z, 0, 1e-6f);
    (body->vertices[i].z > 0 ? headMove : tailMove) += std::abs(d.y);
  }
  EXPECT_EQ(headMove, 0);
  EXPECT_GT(tailMove, 0.1f);
  // The bent normals still have unit length, and the bounds grew with the bend.
  for (Vector3 n : bent.normals) EXPECT_NEAR(n.magnitude(), 1, 1e-4f);
  EXPECT_GT(bent.bounds.extents.y, body->bounds.extents.y);

  // A pose lasts one frame: with the animator off the body is drawn at rest again.
  animator->SetEnabled(false);
  // The frame is needed: the old pose goes only when a frame passes without a clip setting a new
  // one.
  Frames(1);
  renderer->BakeMesh(bent);
  EXPECT_EQ(bent.vertices, body->vertices);
}

}  // namespace
