/*
 * Runs coroutines on a component and notes the frame number at each step, so a test can compare
 * exactly when each wait ended. Starting one runs it at once up to its first wait; after that,
 * calls to World::Frame resume it. The world's coroutine count shows whether ended or stopped
 * sequences are really gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"

namespace {

struct Sequencer : Component {
  std::vector<int> frames;  // frame numbers at which each step ran
  // Gives three stamps: one at the start and one after each wait.
  Coroutine WaitTwice(double seconds) {
    frames.push_back(world().time.frameCount);
    co_await WaitForSeconds(seconds);
    frames.push_back(world().time.frameCount);
    co_await WaitForSeconds(seconds);
    frames.push_back(world().time.frameCount);
  }
  Coroutine Unscaled(double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    frames.push_back(world().time.frameCount);
  }
  Coroutine OneFrame() {
    co_await NextFrame();
    frames.push_back(world().time.frameCount);
    co_await NextFrame();
    frames.push_back(world().time.frameCount);
  }
  Coroutine DeactivatesItself() {
    co_await NextFrame();
    gameObject().SetActive(false);  // stops this very sequence at its next wait
    frames.push_back(1);
    co_await NextFrame();
    frames.push_back(2);
  }
};

struct Sequences : ::testing::Test {
  World world;
  Sequencer* s = nullptr;
  Sequences() {
    world.log.echo = false;
    s = world.CreateObject("S")->AddComponent<Sequencer>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
  }
};

TEST_F(Sequences, AWaitEndsOnTheFirstFrameItsTimeHasPassed) {
  s->StartCoroutine(s->WaitTwice(0.5));
  EXPECT_EQ(s->frames, (std::vector<int>{0}));  // ran synchronously up to the first wait
  Frames(29);
  EXPECT_EQ(s->frames.size(), 1u);
  Frames(1);  // frame 30: 0.5 s have passed
  EXPECT_EQ(s->frames, (std::vector<int>{0, 30}));
  Frames(30);
  EXPECT_EQ(s->frames, (std::vector<int>{0, 30, 60}));
  EXPECT_EQ(world.coroutineCount(), 0u);
}

TEST_F(Sequences, ZeroWaitAndNextFrameResumeOnLaterFramesOnly) {
  s->StartCoroutine(s->WaitTwice(0));
  EXPECT_EQ(s->frames.size(), 1u);
  Frames(1);
  EXPECT_EQ(s->frames, (std::vector<int>{0, 1}));
  s->frames.clear();
  s->StartCoroutine(s->OneFrame());
  Frames(2);
  // WaitTwice had one wait left and ends it on frame 2. OneFrame, started after frame 1, resumes
  // on frames 2 and 3.
  EXPECT_EQ(s->frames, (std::vector<int>{2, 2, 3}));
}

TEST_F(Sequences, ScaledWaitsStallUnderTheSlowTimeScaleButUnscaledOnesDoNot) {
  world.time.timeScale = 0.00005f;
  s->StartCoroutine(s->WaitTwice(2));
  s->StartCoroutine(s->Unscaled(1));
  // In scaled time these 600 frames are only 0.0005 s, so the 2 s wait has hardly begun.
  Frames(600);  // 10 real seconds
  EXPECT_EQ(s->frames, (std::vector<int>{0, 60}));
  world.time.timeScale = 1;
  Frames(120);
  // At normal scale the 2 s take 120 frames: 600 + 120 = 720.
  EXPECT_EQ(s->frames, (std::vector<int>{0, 60, 720}));
}

TEST_F(Sequences, DeactivationStopsButDisablingDoesNot) {
  s->StartCoroutine(s->WaitTwice(0.1));
  s->SetEnabled(false);
  // 0.1 s is 6 frames, so the first wait ends although the component is disabled.
  Frames(6);
  EXPECT_EQ(s->frames.size(), 2u);
  s->SetEnabled(true);
  s->gameObject().SetActive(false);
  // The last stamp was due on frame 12; deactivation ended the sequence before that.
  Frames(20);
  EXPECT_EQ(s->frames.size(), 2u);
  EXPECT_EQ(world.coroutineCount(), 0u);

  s->gameObject().SetActive(true);
  s->frames.clear();
  s->StartCoroutine(s->DeactivatesItself());
  Frames(3);
  EXPECT_EQ(s->frames, (std::vector<int>{1}));
  // Starting on an inactive object is refused with a log line.
  EXPECT_EQ(s->StartCoroutine(s->OneFrame()), 0u);
  EXPECT_TRUE(world.log.Contains("inactive"));
}

TEST_F(Sequences, StopCoroutineAndDestroyEndTheSequence) {
  CoroutineId id = s->StartCoroutine(s->WaitTwice(0.1));
  s->StopCoroutine(id);
  Frames(20);
  EXPECT_EQ(s->frames.size(), 1u);
  s->StartCoroutine(s->WaitTwice(0.1));
  world.Destroy(&s->gameObject());
  // Twenty frames outlast both waits, 12 frames in all.
  Frames(20);
  EXPECT_EQ(world.coroutineCount(), 0u);
}

}  // namespace
