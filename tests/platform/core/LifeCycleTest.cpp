/*
 * Pins down the order of life-cycle callbacks, and how activation, destruction, delayed calls,
 * fixed steps and parenting behave over frames. Recorder components append to one shared list, so
 * comparing the whole list checks order across objects as well as calls that must not happen.
 * Tests often clear the list between steps to look at one step alone. Frames last 1/60 s, so
 * delays and fixed steps can be worked out as counts of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace {

// Records every life-cycle call as "<name>.<Callback>".
struct Recorder : Component {
  std::vector<std::string>* calls = nullptr;
  std::string id;
  // The arguments given to AddComponent arrive here, so the list is known before Awake first
  // writes to it.
  Recorder(std::vector<std::string>* c, std::string n) : calls(c), id(std::move(n)) {}
  void Awake() override { calls->push_back(id + ".Awake"); }
  void OnEnable() override { calls->push_back(id + ".OnEnable"); }
  void OnDisable() override { calls->push_back(id + ".OnDisable"); }
  void Start() override { calls->push_back(id + ".Start"); }
  void Update() override { calls->push_back(id + ".Update"); }
  void FixedUpdate() override { calls->push_back(id + ".FixedUpdate"); }
  void LateUpdate() override { calls->push_back(id + ".LateUpdate"); }
  void OnDestroy() override { calls->push_back(id + ".OnDestroy"); }
};

struct LifeCycle : ::testing::Test {
  std::vector<std::string> calls;  // outlives the world, whose teardown still records
  World world;
  LifeCycle() { world.log.echo = false; }
  void Frame() { world.Frame(1.0 / 60.0); }
};

using Calls = std::vector<std::string>;

TEST_F(LifeCycle, BuiltObjectsWakeWhenTheBuildEndsAndStartBeforeTheirFirstUpdate) {
  GameObject* a = nullptr;
  world.Build([&] {
    a = world.CreateObject("A");
    a->AddComponent<Recorder>(&calls, "a");
    GameObject* hidden = world.CreateObject("Hidden", &a->transform());
    // Switched off before its component is added, so "h" never wakes and is absent from the lists
    // below.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&calls, "h");
    EXPECT_TRUE(calls.empty());
  });
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
  calls.clear();
  Frame();  // 1/60 s: no fixed step yet
  Frame();  // 2/60 s = 0.033: one fixed step
  // The fixed step is 0.02 s: 0.017 s after one frame is too little, 0.033 s after two is enough
  // for one. It runs ahead of that frame's Update.
  EXPECT_EQ(calls, (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                          "a.LateUpdate"}));
}

TEST_F(LifeCycle, ActivationCascadesThroughChildrenAndAwakeRunsOnce) {
  GameObject *parent = nullptr, *child = nullptr;
  world.Build([&] {
    parent = world.CreateObject("P");
    parent->SetActive(false);
    parent->AddComponent<Recorder>(&calls, "p");
    child = world.CreateObject("C", &parent->transform());
    child->AddComponent<Recorder>(&calls, "c");
  });
  EXPECT_TRUE(calls.empty());
  // The child's own switch is on, but the inactive parent overrules it. That is why it has not
  // woken yet.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  // The parent's callbacks both run before the child's.
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable"}));
  calls.clear();
  parent->SetActive(true);
  // Awake is missing because it ran at the first activation; only OnEnable repeats.
  EXPECT_EQ(calls, (Calls{"p.OnEnable", "c.OnEnable"}));
  calls.clear();
  Frame();
  // Each phase goes through both objects before the next begins. Start comes only now because no
  // frame had run until here.
  EXPECT_EQ(calls,
            (Calls{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifeCycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
  GameObject* o = world.CreateObject("O");
  o->AddComponent<Recorder>(&calls, "r");
  // Outside Build there is nothing to wait for: both callbacks have run by the time AddComponent
  // returns.
  EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
  calls.clear();
  Frame();
  EXPECT_EQ(calls.front(), "r.Start");
}

TEST_F(LifeCycle, DisabledComponentAwakesButNeitherEnablesNorUpdates) {
  world.Build([&] {
    GameObject* o = world.CreateObject("O");
    o->AddComponent<Recorder>(&calls, "r")->SetEnabled(false);
  });
  Frame();
  // Being disabled holds back OnEnable, Start and the updates, but not Awake, as the object itself
  // is active.
  EXPECT_EQ(calls, (Calls{"r.Awake"}));
}

// Destroys itself in Update and makes a new object; both take effect at safe points.
struct SelfDestroyer : Component {
  std::vector<std::string>* calls;
  explicit SelfDestroyer(std::vector<std::string>* c) : calls(c) {}
  void Update() override {
    // This only requests the destruction, so the rest of this Update can still use the component
    // and its world.
    world().Destroy(&gameObject());
    GameObject* made = world().CreateObject("Made");
    made->AddComponent<Recorder>(calls, "m");
  }
  void OnDestroy() override { calls->push_back("s.OnDestroy"); }
};

TEST_F(LifeCycle, DestroyWaitsForTheEndOfTheFrame) {
  GameObject* o = world.CreateObject("Doomed");
  o->AddComponent<SelfDestroyer>(&calls);
  GameObject* child = world.CreateObject("Child", &o->transform());
  child->AddComponent<Recorder>(&calls, "c");
  // Drops the child's Awake and OnEnable, so that the list holds this one frame.
  calls.clear();
  // The new object wakes inside Update but has no Start or Update yet; those are left for a later
  // frame. At the end the child is disabled first, then OnDestroy runs from parent to child.
  Frame();
  // Child still updated this frame; its removal follows at the end.
  EXPECT_EQ(calls, (Calls{"c.Start", "m.Awake", "m.OnEnable", "c.Update", "c.LateUpdate",
                          "c.OnDisable", "s.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(world.Find("Doomed"), nullptr);
  EXPECT_NE(world.Find("Made"), nullptr);
}

TEST_F(LifeCycle, DelayedDestroyAndObjectRef) {
  GameObject* o = world.CreateObject("Barrel");
  // The reference turns false once its object is gone, so it can be tested after the destruction,
  // when the plain pointer must not be used.
  ObjectRef ref(o);
  world.Destroy(o, 2.0f);
  for (int i = 0; i < 119; ++i) Frame();
  EXPECT_TRUE(ref);
  Frame();  // 120 frames = 2 s
  EXPECT_FALSE(ref);
}

TEST_F(LifeCycle, FindSeesOnlyActiveObjectsPersistentOnesIncluded) {
  GameObject* hidden = world.CreateObject("Dialog");
  hidden->SetActive(false);
  GameObject* music = world.CreateObject("Music");
  music->tag = "Music";
  world.DontDestroyOnLoad(music);
  EXPECT_EQ(world.Find("Dialog"), nullptr);
  EXPECT_EQ(world.FindWithTag("Music"), music);
  // Active itself but under an inactive parent, so Find passes over it until the parent is
  // switched on.
  GameObject* inner = world.CreateObject("Inner", &hidden->transform());
  EXPECT_EQ(world.Find("Inner"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(world.Find("Inner"), inner);
}

struct Messenger : Component {
  int timers = 0;
  int lastLevel = 0;
  void StartTimer() { ++timers; }
  void LevelClicked(int n) { lastLevel = n; }
  // SendMessage and Invoke look methods up here by name; a name that is not listed has no effect.
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("StartTimer", &Messenger::StartTimer),
                                   Method("LevelClicked", &Messenger::LevelClicked)};
    return table;
  }
};

TEST_F(LifeCycle, NamedMessagesAndDelayedCalls) {
  GameObject* o = world.CreateObject("Time");
  auto* a = o->AddComponent<Messenger>();
  auto* b = o->AddComponent<Messenger>();
  // The result is the number of components that took the message: both have the method, so 2, and
  // an unknown name gives 0.
  EXPECT_EQ(o->SendMessage("StartTimer"), 2);
  EXPECT_EQ(o->SendMessage("NoSuchMethod"), 0);
  o->SendMessage("LevelClicked", 3);
  EXPECT_EQ(a->timers, 1);
  EXPECT_EQ(b->lastLevel, 3);
  EXPECT_EQ(a->ClassName(), "Messenger");

  a->Invoke("StartTimer", 0.5f);
  // An unknown name leaves nothing pending, as the last check of IsInvoking shows.
  a->Invoke("Unknown", 0.1f);
  EXPECT_TRUE(a->IsInvoking("StartTimer"));
  // 0.5 s is 30 frames, so after 29 the count is still the 1 from SendMessage.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_EQ(a->timers, 1);
  Frame();
  EXPECT_EQ(a->timers, 2);
  EXPECT_FALSE(a->IsInvoking());
}

TEST_F(LifeCycle, FixedStepsFollowScaledTime) {
  struct Counter : Component {
    int steps = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++steps;
      // During a fixed step deltaTime holds the step's length, not the frame's.
      dt = world().time.deltaTime;
    }
  };
  auto* c = world.CreateObject("C")->AddComponent<Counter>();
  for (int i = 0; i < 60; ++i) Frame();
  // 60 frames are 1 s, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(c->steps, 50);
  EXPECT_FLOAT_EQ(c->dt, 0.02f);
  world.time.timeScale = 0.00005f;
  // Ten real seconds at this scale are 0.0005 s of game time, too little for another step.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(c->steps, 50);
  world.Frame(5.0);  // a long stall counts as 1/3 s at most
  // The limit is applied to the real time first and the scale after it: 5 s becomes 1/3 s, then is
  // multiplied by 0.00005.
  EXPECT_FLOAT_EQ(world.time.deltaTime, (1.0f / 3.0f) * 0.00005f);
}

TEST_F(LifeCycle, ReparentKeepsWorldPoseAndUpdatesActiveState) {
  GameObject* a = world.CreateObject("A");
  a->transform().localPosition = {10, 0, 0};
  a->transform().SetLocalEulerAngles({0, 90, 0});
  GameObject* b = world.CreateObject("B");
  b->transform().localPosition = {10, 0, 5};
  b->transform().SetParent(&a->transform());
  EXPECT_NEAR(b->transform().position().z, 5, 1e-5);
  // B lies 5 along world z from A. A is turned 90 degrees about y, so its own x axis points along
  // world -z, and the same place is -5 on it.
  EXPECT_NEAR(b->transform().localPosition.x, -5, 1e-5);
  EXPECT_EQ(a->transform().GetChild(0), &b->transform());
  a->SetActive(false);
  EXPECT_FALSE(b->activeInHierarchy());
  b->transform().SetParent(nullptr);
  // Leaving the inactive parent is enough to make B active again, as its own switch was never
  // turned off.
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(a->transform().childCount(), 0);
}

}  // namespace
