/*
 * Checks when trigger contacts are reported, to which objects and in what order. Objects carry a
 * listener that appends its calls to one shared list, and the tests move or remove things, advance
 * the world and compare the whole list, so an extra, missing or misplaced call fails. Tests that
 * look at a later phase clear the list first. A contact needs an overlap, a trigger on at least
 * one side and a rigidbody on at least one side.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/physics/PhysicsFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Records "<object>.Enter(<other object>)" and "<object>.Exit(<other object>)".
struct Listener : Component {
  // Not owned: it points at the fixture's list, shared by the listeners so that the order of calls
  // across objects can be seen.
  Calls* calls;
  std::function<void(Collider&)> onEnter;
  explicit Listener(Calls* c) : calls(c) {}
  void OnTriggerEnter(Collider& other) override {
    calls->push_back(gameObject().name + ".Enter(" + other.gameObject().name + ")");
    // Runs after the call is recorded, so an event whose handler destroys or deactivates something
    // still appears in the list.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    calls->push_back(gameObject().name + ".Exit(" + other.gameObject().name + ")");
  }
};

struct TriggerTest : PhysicsFixture {
  Calls calls;

  // A sphere at `at`; with `speed` it is a body gliding along +x.
  GameObject* Thing(const std::string& name, Vector3 at, bool trigger, float speed = -1) {
    GameObject* o = world.CreateObject(name);
    o->transform().localPosition = at;
    o->AddComponent<SphereCollider>()->isTrigger = trigger;
    // The default of -1 means no Rigidbody at all, a static collider; 0 gives a body at rest,
    // which can still take part in trigger contacts.
    if (speed >= 0) {
      auto* rb = o->AddComponent<Rigidbody>();
      rb->useGravity = false;
      rb->SetVelocity({speed, 0, 0});
    }
    o->AddComponent<Listener>(&calls);
    return o;
  }
};

struct Way {
  bool moverIsTrigger;
};

class TriggerWayTest : public TriggerTest, public ::testing::WithParamInterface<Way> {};

TEST_P(TriggerWayTest, PassingThroughEntersAndLeavesOnceAndBothObjectsHear) {
  bool moverTrigger = GetParam().moverIsTrigger;
  Thing("Mover", {-3, 0, 0}, moverTrigger, 5);
  // Exactly one of the two is a trigger, whichever way the case goes.
  Thing("Still", {0, 0, 0}, !moverTrigger);
  Steps(19);  // 2 m (20 steps) from the start they touch
  EXPECT_TRUE(calls.empty());
  // At 0.1 m a step the mover is at -1.1 after 19 steps, just short of touching, and at -0.8 after
  // 22, overlapping. The 60 steps further down take it to 5.2, well clear on the other side.
  Steps(3);
  EXPECT_EQ(calls, (Calls{"Mover.Enter(Still)", "Still.Enter(Mover)"}));
  calls.clear();
  Steps(60);
  EXPECT_EQ(calls, (Calls{"Mover.Exit(Still)", "Still.Exit(Mover)"}));
}

INSTANTIATE_TEST_SUITE_P(BothWays, TriggerWayTest, ::testing::Values(Way{true}, Way{false}));

TEST_F(TriggerTest, ATriggerOnAChildAlsoTellsTheRigidbodysObject) {
  GameObject* whale = Thing("Whale", {-3, 0, 0}, false, 5);
  whale->GetComponent<SphereCollider>()->center = {0, 10, 0};  // out of the way
  // The mouth has no Rigidbody of its own. As a child it travels with the whale and counts as part
  // of the whale's body, so both objects hear of the fish, while the fish is told of the mouth,
  // the object that holds the collider.
  GameObject* mouth = world.CreateObject("Mouth", &whale->transform());
  mouth->AddComponent<SphereCollider>()->isTrigger = true;
  mouth->AddComponent<Listener>(&calls);
  Thing("Fish", {0, 0, 0}, false);
  Steps(22);
  EXPECT_EQ(calls, (Calls{"Mouth.Enter(Fish)", "Whale.Enter(Fish)", "Fish.Enter(Mouth)"}));
  EXPECT_EQ(mouth->GetComponent<Collider>()->attachedRigidbody(), whale->GetComponent<Rigidbody>());
}

// All three spheres overlap, which covers trigger against trigger and trigger against solid;
// without a Rigidbody on either side neither kind of pair reports.
TEST_F(TriggerTest, StaticCollidersNeverTriggerEachOther) {
  Thing("CoinA", {0, 0, 0}, true);
  Thing("CoinB", {0.2f, 0, 0}, true);
  Thing("Rock", {0, 0.2f, 0}, false);
  Steps(5);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TriggerTest, TwoTriggersOverlappingOneBodyEachReportIt) {
  Thing("Left", {-0.3f, 0, 0}, true);
  Thing("Right", {0.3f, 0, 0}, true);
  Thing("Fish", {0, 3, 0}, false, 0)->GetComponent<Rigidbody>()->SetVelocity({0, -5, 0});
  // 25 steps bring the fish down from 3 to 0.5. It is then about 0.58 from each trigger's centre,
  // inside the touching distance of 1, and has not left either, so no Exit is expected.
  Steps(25);
  // The order between the two triggers is not part of what is tested, so the calls are sorted
  // first.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (Calls{"Fish.Enter(Left)", "Fish.Enter(Right)", "Left.Enter(Fish)",
                          "Right.Enter(Fish)"}));
}

TEST_F(TriggerTest, AStaticTriggerMovedFarAwayAndBackMeetsBodiesAgain) {
  // Like a prey fish swimming about: a trigger without a body, moved by its transform, is left
  // alone while no body is near; it must still be met by a body's solid and by a body's trigger.
  Thing("Whale", {0, 0, 0}, false, 0);
  Thing("Mouth", {0, 0, 10}, true, 0);
  GameObject* fish = Thing("Fish", {40, 0, 0}, true);
  struct Visit {
    Vector3 at;
    Calls heard;
  };
  const Visit visits[] = {
      {{0, 0, 0.3f}, {"Whale.Enter(Fish)", "Fish.Enter(Whale)"}},
      {{0.2f, 0, 10},
       {"Whale.Exit(Fish)", "Fish.Exit(Whale)", "Mouth.Enter(Fish)", "Fish.Enter(Mouth)"}},
  };
  for (const Visit& v : visits) {
    // Cleared before the trip away, so the second visit's list also holds the exits from the
    // first, reported once the fish is far off.
    calls.clear();
    // Ten steps far from both bodies, moving each time, give the world time to stop considering
    // the fish before it returns.
    for (int i = 0; i < 10; ++i) {
      fish->transform().localPosition = {40.0f + static_cast<float>(i), 0, -20};
      Steps(1);
    }
    fish->transform().localPosition = v.at;
    Steps(1);
    EXPECT_EQ(calls, v.heard) << v.at.z;
  }
}

enum class Removal { Destroy, Deactivate, DisableCollider };
struct RemovalCase {
  Removal how;
  // The whale has no collider itself; its trigger sits on the child mouth.
  bool whale;  // remove the whale (its body and trigger) rather than one fish
};

class TriggerRemovalTest : public TriggerTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TriggerRemovalTest, AColliderRemovedInsideATriggerLeavesSilently) {
  GameObject* whale = world.CreateObject("Whale");
  whale->AddComponent<Rigidbody>()->useGravity = false;
  whale->AddComponent<Listener>(&calls);
  GameObject* mouth = world.CreateObject("Mouth", &whale->transform());
  mouth->AddComponent<SphereCollider>()->isTrigger = true;
  GameObject* fish = Thing("Fish", {0.5f, 0, 0}, false);
  GameObject* other = Thing("Other", {-0.5f, 0, 0}, false);
  Steps(1);
  // Two fish times two calls: the whale hears through its body and each fish hears for itself. The
  // mouth has no listener.
  ASSERT_EQ(calls.size(), 4u);
  calls.clear();
  GameObject* gone = GetParam().whale ? whale : fish;
  switch (GetParam().how) {
    case Removal::Destroy:
      world.Destroy(gone);
      break;
    case Removal::Deactivate:
      gone->SetActive(false);
      break;
    // For the whale case the collider to switch off is the mouth's, as the whale's own object has
    // none.
    case Removal::DisableCollider:
      (gone == whale ? mouth : gone)->GetComponent<Collider>()->SetEnabled(false);
      break;
  }
  Steps(3);
  EXPECT_TRUE(calls.empty());
  // Whatever is left goes on as before.
  other->transform().localPosition = {-20, 0, 0};
  Steps(1);
  // With the whale side gone the other fish has nothing left to leave. With only one fish gone,
  // its contact with the mouth must have survived and now ends normally.
  if (GetParam().whale)
    EXPECT_TRUE(calls.empty());
  else
    EXPECT_EQ(calls, (Calls{"Whale.Exit(Other)", "Other.Exit(Mouth)"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRemovalTest,
                         ::testing::Values(RemovalCase{Removal::Destroy, false},
                                           RemovalCase{Removal::Deactivate, false},
                                           RemovalCase{Removal::DisableCollider, false},
                                           RemovalCase{Removal::Destroy, true},
                                           RemovalCase{Removal::Deactivate, true},
                                           RemovalCase{Removal::DisableCollider, true}));

TEST_F(TriggerTest, TurningATriggerSolidEndsItsContacts) {
  GameObject* coin = Thing("Coin", {0, 0, 0}, true);
  Thing("Whale", {0.2f, 0, 0}, false, 0);
  Steps(1);
  calls.clear();
  // The two still overlap, 0.2 apart, so the exits come from the changed flag and not from
  // separation.
  coin->GetComponent<Collider>()->isTrigger = false;
  Steps(1);
  EXPECT_EQ(calls, (Calls{"Coin.Exit(Whale)", "Whale.Exit(Coin)"}));
}

TEST_F(TriggerTest, AFishEatenByOneTriggerIsNotReportedByTheNextInTheSameStep) {
  GameObject* left = Thing("Left", {-0.3f, 0, 0}, true);
  Thing("Right", {0.3f, 0, 0}, true);
  Thing("Fish", {0, 0, 0}, false, 0);
  // Whichever trigger hears first eats the fish; so does a handler that deactivates it.
  int eaten = 0;
  // Both triggers overlap the fish from the first step, so both contacts are due together and the
  // first handler must cancel the second; otherwise eaten would be 2.
  for (GameObject* t : {left, world.Find("Right")})
    t->GetComponent<Listener>()->onEnter = [&](Collider& other) {
      ++eaten;
      world.Destroy(&other.gameObject());
    };
  Steps(1);
  EXPECT_EQ(eaten, 1);
  Steps(5);
  EXPECT_EQ(eaten, 1);
  EXPECT_EQ(world.Find("Fish"), nullptr);
}

TEST_F(TriggerTest, AHandlerDeactivatingItsOwnSideStopsTheRestOfThatEvent) {
  GameObject* coin = Thing("Coin", {0, 0, 0}, true);
  Thing("Whale", {0.2f, 0, 0}, false, 0);
  coin->GetComponent<Listener>()->onEnter = [&](Collider&) { coin->SetActive(false); };
  Steps(2);
  // The whale gets no Enter for a coin already inactive, and the next step adds no Exit for either
  // side.
  EXPECT_EQ(calls, (Calls{"Coin.Enter(Whale)"}));
}

// A body whose hull should not count (the whale: a solid capsule and a trigger at its head):
// with ignoreTriggers on the hull, a static trigger at its tail hears nothing, one at its head
// meets only the head's trigger, and a trigger passing the head enters and leaves once.
TEST_F(TriggerTest, AColliderThatIgnoresTriggersTakesNoPartInTheirContacts) {
  GameObject* whale = world.CreateObject("Whale");
  auto* body = whale->AddComponent<Rigidbody>();
  body->useGravity = false;
  body->isKinematic = true;
  auto* hull = whale->AddComponent<CapsuleCollider>();
  // Direction 2 lays the capsule along z, so the hull reaches from -3.5 to 3.5 while the mouth
  // spans 1.9 to 5.3. A coin of radius 0.5 at -3 can therefore touch only the hull.
  hull->direction = 2;
  hull->radius = 1.4f;
  hull->height = 7;
  auto* mouth = whale->AddComponent<SphereCollider>();
  mouth->isTrigger = true;
  mouth->center = {0, 0, 3.6f};
  mouth->radius = 1.7f;
  whale->AddComponent<Listener>(&calls);

  GameObject* tailCoin = Thing("TailCoin", {0, 0, -3}, true);
  Steps(2);
  EXPECT_EQ(calls, (Calls{"Whale.Enter(TailCoin)", "TailCoin.Enter(Whale)"}));  // the hull
  calls.clear();
  // Set while the contact is live, the flag has to end it, with an Exit on both sides.
  hull->ignoreTriggers = true;
  Steps(2);
  EXPECT_EQ(calls, (Calls{"Whale.Exit(TailCoin)", "TailCoin.Exit(Whale)"}));
  calls.clear();
  // Still inside the hull, but at a new place, so the pair must stay ignored after a move too.
  tailCoin->transform().localPosition = {0, 0, -2};
  Steps(2);
  EXPECT_TRUE(calls.empty());

  GameObject* fish = Thing("Fish", {20, 0, 3.6f}, true);
  // The fish overlaps the mouth while x is within 2.2 of the centre, and near the middle it
  // overlaps the hull's end as well. Only the ignored hull keeps this to one Enter and one Exit
  // per side.
  for (float x = 6; x >= -6; x -= 0.5f) {
    fish->transform().localPosition = {x, 0, 3.6f};
    Steps(1);
  }
  EXPECT_EQ(calls, (Calls{"Whale.Enter(Fish)", "Fish.Enter(Whale)", "Whale.Exit(Fish)",
                          "Fish.Exit(Whale)"}));
}

}  // namespace
