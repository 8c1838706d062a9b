#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweener.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Tweens : ::testing::Test {
  World world;
  Tweener& tweener;
  GameObject* panel;
  Tweens() : tweener(world.Get<Tweener>()) {
    world.log.echo = false;
    panel = world.CreateObject("Panel");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  Vector3& local(GameObject* o) { return o->transform().localPosition; }
};

// Answers completion calls by name; counts into a counter that outlives the object.
struct Dialog : Component {
  int* hidden;
  int got = 0;
  explicit Dialog(int* counter) : hidden(counter) {}
  void HideDialog() { ++*hidden; }
  void Got(int value) { got = value; }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("HideDialog", &Dialog::HideDialog),
                                   Method("Got", &Dialog::Got)};
    return table;
  }
};

TEST_F(Tweens, DelayThenDurationOnSixtyFpsFramesWithTheStartReadWhenTheMotionBegins) {
  local(panel) = {0, -600, 0};
  int done = 0;
  tweener.MoveLocal(panel, Vector3::zero(), 0.55f).SetDelay(0.2f).SetOnComplete([&] { ++done; });
  Frames(5);
  EXPECT_EQ(local(panel).y, -600);
  local(panel).y = -300;  // something else moves the panel during the delay
  Frames(6);              // frame 11: still waiting
  EXPECT_EQ(local(panel).y, -300);

  Frames(12);  // frame 23: 11 frames of motion since the delay ended at frame 12
  float expected = -300 * (1 - EaseValue(Ease::OutExpo, static_cast<float>(11 * kFrame / 0.55)));
  EXPECT_NEAR(local(panel).y, expected, 1e-3);
  Frames(21);  // frame 44
  EXPECT_LT(local(panel).y, 0);
  EXPECT_EQ(done, 0);
  Frames(1);  // frame 45 = 0.75 s
  EXPECT_EQ(local(panel), Vector3::zero());
  EXPECT_EQ(done, 1);
  Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweener.count(), 0u);
}

// Requests made inside a frame: the tween counts like a timed sequence and never advances in the
// frame it was requested in.
struct Requester : Component {
  Tweener* tweener = nullptr;
  int tweenEnded = 0, callEnded = 0, sequenceEnded = 0;
  void Update() override {
    if (world().time.frameCount != 3) return;
    tweener->MoveLocalX(&gameObject(), 5, 0.5f).SetOnComplete([this] {
      tweenEnded = world().time.frameCount;
    });
    tweener->DelayedCall(&gameObject(), 0.5f, [this] { callEnded = world().time.frameCount; });
    StartCoroutine(Wait());
  }
  Coroutine Wait() {
    co_await WaitForSeconds(0.5);
    sequenceEnded = world().time.frameCount;
  }
};

TEST_F(Tweens, ATweenRequestedInAFrameEndsWithATimedSequenceOfTheSameLength) {
  auto* r = panel->AddComponent<Requester>();
  r->tweener = &tweener;
  Frames(40);
  EXPECT_EQ(r->sequenceEnded, 33);
  EXPECT_EQ(r->tweenEnded, 33);
  EXPECT_EQ(r->callEnded, 33);
  EXPECT_EQ(local(panel).x, 5);
}

TEST_F(Tweens, SpeedSetsTheDurationFromTheDistanceWhenTheMotionBegins) {
  // The net rises to 420 at 4 units per second: 20 units, 5 s.
  GameObject* net = world.CreateObject("Net");
  local(net) = {3, 400, -2};
  tweener.MoveLocalY(net, 420, 1).SetSpeed(4).SetEase(Ease::Linear);
  // The distance is measured after the delay: moved to 2 meanwhile, 8 units take 2 s.
  GameObject* fish = world.CreateObject("Fish");
  tweener.MoveLocalY(fish, 10, 1).SetSpeed(4).SetDelay(1).SetEase(Ease::Linear);
  // A speed of zero would never arrive: refused, the duration stays.
  GameObject* other = world.CreateObject("Other");
  tweener.MoveLocalX(other, 1, 0.5f).SetSpeed(0);
  EXPECT_TRUE(world.log.Contains("speed"));

  Frames(30);
  local(fish).y = 2;
  EXPECT_EQ(local(other).x, 1);
  Frames(120);  // frame 150: the net is half way
  EXPECT_NEAR(local(net).y, 410, 1e-3);
  EXPECT_EQ(local(net).x, 3);
  EXPECT_EQ(local(net).z, -2);
  Frames(29);  // frame 179
  EXPECT_TRUE(tweener.IsTweening(fish));
  Frames(1);  // frame 180 = 1 s delay + 2 s
  EXPECT_FALSE(tweener.IsTweening(fish));
  EXPECT_EQ(local(fish).y, 10);
  Frames(119);  // frame 299
  EXPECT_LT(local(net).y, 420);
  Frames(1);  // frame 300 = 5 s
  EXPECT_EQ(local(net), Vector3(3, 420, -2));
  EXPECT_FALSE(tweener.IsTweening(net));
}

TEST_F(Tweens, AMoveReplacesThePendingOrRunningMoveOfItsObjectAndItsCompletion) {
  local(panel) = {5, -600, 1};
  int pending = 0, slideIn = 0, slideOut = 0, scaled = 0;
  tweener.MoveLocal(panel, {100, 100, 100}, 0.1f).SetDelay(0.2f).SetOnComplete([&] { ++pending; });
  tweener.Scale(panel, {2, 2, 2}, 1).SetOnComplete([&] { ++scaled; });
  Frames(5);
  // Replaces the move still in its delay.
  tweener.MoveLocal(panel, Vector3::zero(), 0.55f).SetDelay(0.2f).SetOnComplete([&] { ++slideIn; });
  Frames(20);  // the slide-in has moved for 8 frames
  Vector3 reached = local(panel);
  EXPECT_GT(reached.y, -600);
  EXPECT_LT(reached.y, 0);
  // Replaces the running slide-in: the panel waits where it is, then goes down from there.
  tweener.MoveLocalY(panel, -650, 0.55f).SetDelay(0.2f).SetOnComplete([&] { ++slideOut; });
  Frames(11);
  EXPECT_EQ(local(panel), reached);
  Frames(60);
  EXPECT_EQ(local(panel), Vector3(reached.x, -650, reached.z));
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(slideIn, 0);
  EXPECT_EQ(slideOut, 1);
  EXPECT_EQ(scaled, 1);  // scale tweens are not moves
  EXPECT_EQ(panel->transform().localScale, Vector3(2, 2, 2));
}

TEST_F(Tweens, PingPongRoundTripsEndAtTheStartValue) {
  struct Case {
    int loops;
    int endFrame;
    float endY;
  };
  const Case cases[] = {{0, 60, 10}, {1, 120, -5}, {2, 240, -5}, {-1, -1, -5}};
  std::vector<GameObject*> objects;
  std::vector<int> ended(std::size(cases), -1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    GameObject* o = world.CreateObject("Bob");
    local(o).y = -5;
    tweener.MoveLocalY(o, 10, 1)
        .SetEase(Ease::InOutSine)
        .SetLoopPingPong(cases[i].loops)
        .SetOnComplete([&, i] {
          EXPECT_EQ(ended[i], -1) << "completed twice";
          ended[i] = world.time.frameCount;
        });
    objects.push_back(o);
  }
  Frames(60);
  EXPECT_NEAR(local(objects[1]).y, 10, 1e-3);  // at the top
  Frames(30);
  EXPECT_NEAR(local(objects[1]).y, 2.5, 1e-3);  // half way down, on the same curve
  Frames(60);
  EXPECT_NEAR(local(objects[2]).y, 2.5, 1e-3);  // second trip, half way up
  Frames(90);                                   // frame 240
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ended[i], cases[i].endFrame) << "loops " << cases[i].loops;
    EXPECT_NEAR(local(objects[i]).y, cases[i].endY, 1e-3) << "loops " << cases[i].loops;
    if (cases[i].endFrame > 0) {
      EXPECT_EQ(local(objects[i]).y, cases[i].endY);  // exactly
    }
  }
  Frames(60);  // nothing completes again, the forever loop goes on
  EXPECT_TRUE(tweener.IsTweening(objects[3]));
}

TEST_F(Tweens, CompletionByNameReachesEveryComponentOfTheTargetOnce) {
  int hidden = 0, hiddenOfGone = 0, byCallback = 0;
  GameObject* owner = world.CreateObject("RateDialog");
  auto* a = owner->AddComponent<Dialog>(&hidden);
  owner->AddComponent<Dialog>(&hidden);
  tweener.MoveLocalY(panel, -620, 0.5f).SetOnComplete(owner, "HideDialog");
  tweener.Scale(panel, {2, 2, 2}, 0.5f).SetOnComplete(owner, "Got", 7);
  tweener.RotateZ(panel, 10, 0.5f).SetOnComplete(owner, "NoSuchMethod");  // ignored
  tweener.Value(nullptr, 0, 1, 0.5f).SetOnComplete([&] { ++byCallback; });
  // A target gone before the end gets nothing, and nothing breaks.
  GameObject* gone = world.CreateObject("Gone");
  gone->AddComponent<Dialog>(&hiddenOfGone);
  GameObject* mover = world.CreateObject("Mover");
  tweener.MoveLocalX(mover, 1, 0.5f).SetOnComplete(gone, "HideDialog");
  world.Destroy(gone);

  Frames(29);
  EXPECT_EQ(hidden, 0);
  Frames(1);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(a->got, 7);
  EXPECT_EQ(byCallback, 1);
  EXPECT_EQ(hiddenOfGone, 0);
  EXPECT_EQ(local(mover).x, 1);
  Frames(30);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(byCallback, 1);
}

// Swims between two points for ever: each completion plans the next leg on the same object.
struct Fish : Component {
  Tweener* tweener = nullptr;
  int legs = 0;
  void Move() {
    ++legs;
    Vector3 to = legs % 2 == 1 ? Vector3(4, 0, 0) : Vector3::zero();
    tweener->Move(&gameObject(), to, 0)
        .SetSpeed(2)
        .SetDelay(1)
        .SetEase(Ease::Linear)
        .SetOnComplete(&gameObject(), "Move");
  }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("Move", &Fish::Move)};
    return table;
  }
};

TEST_F(Tweens, ACompletionMayStartTheNextMoveOfItsOwnObject) {
  auto* fish = world.CreateObject("Fish")->AddComponent<Fish>();
  fish->tweener = &tweener;
  fish->Move();  // each leg: 1 s waiting, then 4 units at 2 units/s = 180 frames
  Frames(179);
  EXPECT_EQ(fish->legs, 1);
  Frames(1);
  EXPECT_EQ(fish->legs, 2);
  EXPECT_EQ(fish->transform().position(), Vector3(4, 0, 0));
  Frames(360);
  EXPECT_EQ(fish->legs, 4);
  EXPECT_EQ(fish->transform().position(), Vector3(4, 0, 0));
  EXPECT_EQ(tweener.count(), 1u);
}

TEST_F(Tweens, UnscaledTweensRunOnRealTimeWhileScaledOnesStall) {
  GameObject* confirm = world.CreateObject("Confirm");
  local(panel).y = -600;
  local(confirm).y = -600;
  int scaledDone = 0, unscaledDone = 0;
  tweener.MoveLocal(panel, Vector3::zero(), 0.55f).SetDelay(0.2f).SetOnComplete([&] {
    ++scaledDone;
  });
  tweener.MoveLocal(confirm, Vector3::zero(), 0.55f)
      .SetDelay(0.2f)
      .SetIgnoreTimeScale()
      .SetOnComplete([&] { ++unscaledDone; });
  world.time.timeScale = 0.00005f;  // the paused game
  Frames(45);
  EXPECT_EQ(unscaledDone, 1);
  EXPECT_EQ(local(confirm), Vector3::zero());
  EXPECT_EQ(scaledDone, 0);
  EXPECT_EQ(local(panel).y, -600);  // still within its delay
  world.time.timeScale = 1;
  Frames(45);
  EXPECT_EQ(scaledDone, 1);
  EXPECT_EQ(local(panel), Vector3::zero());
}

TEST_F(Tweens, ADestroyedObjectsTweensAreDroppedWithoutCompletion) {
  GameObject* fish = world.CreateObject("Fish");
  int done = 0;
  tweener.Move(fish, {10, 0, 0}, 1).SetOnComplete([&] { ++done; });
  tweener.Value(fish, 0, 1, 1).SetOnUpdate([](float) {}).SetOnComplete([&] { ++done; });
  TweenRef call = tweener.DelayedCall(fish, 0.5f, [&] { ++done; });
  Frames(10);
  world.Destroy(fish);
  Frames(1);  // removed at the end of this frame
  EXPECT_FALSE(call.alive());
  call.SetDelay(3).SetOnComplete([&] { ++done; });  // a stale handle does nothing
  EXPECT_EQ(tweener.count(), 0u);
  Frames(60);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweens, ASceneChangeDropsTweensOfNoObjectAndKeepsThoseOfPersistentOnes) {
  world.RegisterScene("Next", [](World&) {});
  GameObject* music = world.CreateObject("Music");
  world.DontDestroyOnLoad(music);
  int fades = 0, calls = 0, moves = 0;
  tweener.Value(music, 1, 0, 0.5f).SetOnComplete([&] { ++fades; });
  tweener.DelayedCall(nullptr, 0.5f, [&] { ++calls; });
  tweener.MoveLocalX(panel, 3, 0.5f).SetOnComplete([&] { ++moves; });
  Frames(10);
  world.LoadSceneNow("Next");
  Frames(30);
  EXPECT_EQ(fades, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(moves, 0);
}

TEST_F(Tweens, CancelStopsEveryTweenOfTheObjectWhereItIs) {
  GameObject* other = world.CreateObject("Other");
  int done = 0;
  tweener.MoveLocalY(panel, 100, 1).SetOnComplete([&] { ++done; });
  tweener.Scale(panel, {3, 3, 3}, 1).SetOnComplete([&] { ++done; });
  tweener.DelayedCall(panel, 0.5f, [&] { ++done; });
  tweener.MoveLocalY(other, 100, 1);
  Frames(20);
  Vector3 at = local(panel), scale = panel->transform().localScale;
  tweener.Cancel(panel);
  EXPECT_FALSE(tweener.IsTweening(panel));
  EXPECT_TRUE(tweener.IsTweening(other));
  EXPECT_EQ(tweener.count(), 1u);
  Frames(60);
  EXPECT_EQ(local(panel), at);
  EXPECT_EQ(panel->transform().localScale, scale);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(local(other).y, 100);
}

TEST_F(Tweens, RotationsChainedByDelaysTurnTheShortWay) {
  // A wiggle: to -3.5, then to +3.5, then back to 0, all started at once.
  GameObject* button = world.CreateObject("Button");
  tweener.RotateZWorld(button, -3.5f, 0.15f).SetEase(Ease::Linear);
  tweener.RotateZWorld(button, 3.5f, 0.3f).SetDelay(0.15f).SetEase(Ease::Linear);
  tweener.RotateZWorld(button, 0, 0.15f).SetDelay(0.45f).SetEase(Ease::Linear);
  auto angle = [&] { return Mathf::DeltaAngle(0, button->transform().eulerAngles().z); };
  std::vector<float> at(37);
  for (int frame = 1; frame <= 36; ++frame) {
    Frames(1);
    at[frame] = angle();
    EXPECT_LE(std::fabs(at[frame]), 3.5f + 1e-3f) << "frame " << frame;
  }
  EXPECT_NEAR(at[9], -3.5f, 1e-3);
  EXPECT_NEAR(at[18], 0, 1e-3);
  EXPECT_NEAR(at[27], 3.5f, 1e-3);
  EXPECT_NEAR(at[36], 0, 1e-3);
  EXPECT_EQ(tweener.count(), 0u);
}

TEST_F(Tweens, AScaleFromAGivenValueOvershootsAndALaterOneContinuesFromItsEnd) {
  // The unlock pop-up: from (0.6, 0.6, 0) up to 1 with back ease-out, then after 0.75 s down to
  // 0 with back ease-in.
  GameObject* popup = world.CreateObject("Popup");
  Vector3& scale = popup->transform().localScale;
  tweener.Scale(popup, Vector3::one(), 0.35f).SetFrom({0.6f, 0.6f, 0}).SetEase(Ease::OutBack);
  tweener.Scale(popup, Vector3::zero(), 0.5f).SetDelay(0.75f).SetEase(Ease::InBack);
  Frames(1);
  float eased = EaseValue(Ease::OutBack, static_cast<float>(kFrame / 0.35));
  EXPECT_NEAR(scale.x, 0.6f + 0.4f * eased, 1e-4);
  EXPECT_NEAR(scale.z, eased, 1e-4);
  Frames(14);
  EXPECT_GT(scale.x, 1.0f);  // overshoot
  Frames(6);                 // frame 21 = 0.35 s
  EXPECT_EQ(scale, Vector3::one());
  Frames(24);  // frame 45: the second begins from where the first ended
  EXPECT_NEAR(scale.x, 1, 1e-4);
  Frames(1);
  EXPECT_GT(scale.x, 1.0f);  // back ease-in first swells a little
  Frames(29);                // frame 75
  EXPECT_EQ(scale, Vector3::zero());
  EXPECT_EQ(tweener.count(), 0u);
}

TEST_F(Tweens, AValueTweenReportsEveryStepAndADelayedCallRunsOnce) {
  // A sound fading out over 0.15 s, set back to full volume at the end.
  float volume = 1;
  std::vector<float> seen;
  tweener.Value(panel, 1, 0, 0.15f)
      .SetOnUpdate([&](float v) {
        volume = v;
        seen.push_back(v);
      })
      .SetOnComplete([&] { volume = 1; });
  Frames(8);
  ASSERT_EQ(seen.size(), 8u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]);
  EXPECT_GT(seen.back(), 0);
  Frames(1);  // 0.15 s
  ASSERT_EQ(seen.size(), 9u);
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(volume, 1);

  int plays = 0;
  tweener.DelayedCall(nullptr, 0.5f, [&] { ++plays; });
  Frames(29);
  EXPECT_EQ(plays, 0);
  Frames(1);
  EXPECT_EQ(plays, 1);
  Frames(60);
  EXPECT_EQ(plays, 1);
}

}  // namespace
