/*
 * Exercises events whose listeners are plain functions or a method name with an optional bound
 * argument. The fixture builds a world with one object carrying a Recorder, and most listeners add
 * a line to one shared list, so a test raises the event through Raiser and compares the list with
 * the calls it expects, in order. Destroyed objects leave at the end of a frame, so tests that
 * destroy something run a frame before they check what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/World.h"

namespace {

// The owner of the events under test: only it may raise them.
struct Raiser {
  Event<Raiser> click;
  Event<Raiser, const std::string&, int> reward;
  void Click() { click.Raise(); }
  void Reward(const std::string& type, int amount) { reward.Raise(type, amount); }
};

// A component for object arguments: the field beside a button.
struct Field : Component {
  std::string text;
};

// Turns each call it receives into a line of text, argument included. The list belongs to the
// fixture, so the lines survive when the recorder's object is destroyed; the pointer must be set
// before any method is called, as none checks it.
struct Recorder : Component {
  std::vector<std::string>* calls = nullptr;
  void Say(const std::string& what) { calls->push_back("Say " + what); }
  void Count(int n) { calls->push_back("Count " + std::to_string(n)); }
  // A missing object is written as "null" and not dereferenced, which lets the tests tell an empty
  // argument from a call that never came.
  void Pick(GameObject* o) { calls->push_back("Pick " + (o ? o->name : std::string("null"))); }
  void Copy(Field* f) { calls->push_back("Copy " + (f ? f->text : std::string("null"))); }
  const MethodTable& Methods() const override {
    // Built once, on the first call, and shared by all recorders. The names here are the ones
    // listeners bind to, so a new method needs its entry before a test can bind it by name.
    static const MethodTable table{Method("Say", &Recorder::Say), Method("Count", &Recorder::Count),
                                   Method("Pick", &Recorder::Pick),
                                   Method("Copy", &Recorder::Copy)};
    return table;
  }
};

struct Events : ::testing::Test {
  World world;
  Raiser raiser;
  std::vector<std::string> calls;
  // Plain pointers to things the world owns: they must not be used once the object is destroyed
  // and the frame has ended.
  GameObject* object = nullptr;
  Recorder* recorder = nullptr;
  Events() {
    world.log.echo = false;
    world.Build([&] {
      object = world.CreateObject("Listener");
      recorder = object->AddComponent<Recorder>();
      recorder->calls = &calls;
    });
  }
  void EndFrame() { world.Frame(1.0 / 60.0); }
};

TEST_F(Events, ListenersRunInOrderWithTheEventsArgumentsOrTheirOwnBoundOne) {
  raiser.reward.AddListener([&](const std::string& type, int amount) {
    calls.push_back(type + " " + std::to_string(amount));
  });
  // The bound 7 replaces the event's own arguments: Count gets 7 and not the 100 that was raised,
  // just as Say below gets "thanks" and not "coins".
  raiser.reward.AddListener(recorder, "Count", 7);
  raiser.reward.AddListener(recorder, "Say", std::string("thanks"));
  raiser.Reward("coins", 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"coins 100", "Count 7", "Say thanks"}));
  EXPECT_TRUE(raiser.reward.HasMethod("Count", 7.0f));
  EXPECT_FALSE(raiser.reward.HasMethod("Count", 8));
  EXPECT_TRUE(raiser.reward.HasMethod("Say"));
}

TEST_F(Events, AutomationFindsListenersByTheirNameAndBoundArgument) {
  GameObject* dialog = nullptr;
  world.Build([&] { dialog = world.CreateObject("Dialog"); });
  raiser.click.AddListener(recorder, "Count", 4);
  raiser.click.AddSetActive(dialog, false);
  raiser.click.AddListener([] {}, "Check");
  raiser.click.AddListener(recorder, "NoSuchMethod");  // listed, and ignored when raised
  raiser.Click();
  // Four listeners are bound, but only Count writes to the list: SetActive changes the dialog, the
  // lambda is empty and the last name has no method.
  EXPECT_EQ(calls, (std::vector<std::string>{"Count 4"}));
  EXPECT_EQ(raiser.click.listenerNames(),
            (std::vector<std::pair<std::string, MessageArg>>{
                {"Count", 4}, {"SetActive", false}, {"Check", {}}, {"NoSuchMethod", {}}}));

  // An empty argument matches any, otherwise it must be equal (3 and 3.0 are).
  struct Case {
    const char* method;
    MessageArg arg;
    bool found;
  };
  // The text "4" does not match the number 4, so only numbers are compared across types, and
  // "Coun" shows that a name must match whole, not by its beginning.
  for (const Case& c :
       {Case{"Count", {}, true}, Case{"Count", 4, true}, Case{"Count", 4.0f, true},
        Case{"Count", 3, false}, Case{"Count", std::string("4"), false},
        Case{"SetActive", false, true}, Case{"SetActive", true, false}, Case{"Coun", {}, false}})
    EXPECT_EQ(raiser.click.HasMethod(c.method, c.arg), c.found)
        << c.method << "(" << message_arg::AsString(c.arg) << ")";
}

TEST_F(Events, AMethodTheTargetLacksIsOneErrorLineNamingBothWhenBoundAndNothingWhenRaised) {
  raiser.click.AddListener(recorder, "Count", 1);
  EXPECT_TRUE(world.log.lines().empty());
  raiser.click.AddListener(recorder, "Cuont", 2);
  raiser.click.AddListener(recorder, "Count", 3);
  raiser.Click();
  raiser.Click();
  // Counted after two raises, so an error logged on each raise would show here as three lines
  // instead of one.
  ASSERT_EQ(world.log.lines().size(), 1u);
  const Log::Line& line = world.log.lines()[0];
  EXPECT_EQ(line.level, Log::Level::Error);
  EXPECT_EQ(line.text,
            "a listener is bound to Cuont, which Recorder on 'Listener' does not have: it will "
            "do nothing");
  EXPECT_EQ(calls, (std::vector<std::string>{"Count 1", "Count 3", "Count 1", "Count 3"}));
}

TEST_F(Events, AnObjectArgumentArrivesAsTheObjectOrItsComponentAndAsNullOnceItIsGone) {
  GameObject* box = nullptr;
  GameObject* bare = nullptr;
  world.Build([&] {
    box = world.CreateObject("ShareField");
    box->AddComponent<Field>()->text = "market://details?id=x";
    bare = world.CreateObject("Bare");
  });
  raiser.click.AddListener(recorder, "Pick", ObjectRef(box));
  // Copy takes a Field, so the reference to the box arrives as the Field found on it; Pick above
  // takes the object itself.
  raiser.click.AddListener(recorder, "Copy", ObjectRef(box));
  raiser.click.AddListener(recorder, "Copy", ObjectRef(bare));  // no field on it
  raiser.click.AddListener(recorder, "Copy");                   // nothing bound
  raiser.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"Pick ShareField", "Copy market://details?id=x",
                                             "Copy null", "Copy null"}));
  EXPECT_TRUE(raiser.click.HasMethod("Copy", ObjectRef(box)));
  EXPECT_FALSE(raiser.click.HasMethod("Pick", ObjectRef(bare)));
  EXPECT_EQ(DescribeHandler("Copy", ObjectRef(box)), "Copy(<ShareField>)");

  // Taken while the box still exists, because the plain pointer is no longer usable after the
  // frame that removes it.
  const ObjectRef field(box);
  world.Destroy(box);
  EndFrame();
  calls.clear();
  raiser.Click();
  // All four listeners still run, since they belong to the recorder, which lives on; only the
  // argument they carried has become null.
  EXPECT_EQ(calls, (std::vector<std::string>{"Pick null", "Copy null", "Copy null", "Copy null"}));
  EXPECT_EQ(DescribeHandler("Copy", field), "Copy(<gone>)");
}

TEST_F(Events, ListenersTiedToAnObjectGoWhenItIsDestroyed) {
  GameObject* target = nullptr;
  world.Build([&] { target = world.CreateObject("Panel"); });
  // The first argument ties the lambda to the object's life. The recorder's listener goes with the
  // same object, SetActive goes with the panel, and the untied lambda below stays.
  raiser.click.AddListener(object, [&] { calls.push_back("tied"); });
  raiser.click.AddListener(recorder, "Count", 1);
  raiser.click.AddSetActive(target, false);
  raiser.click.AddListener([&] { calls.push_back("free"); });
  raiser.Click();
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"tied", "Count 1", "free"}));

  world.Destroy(object);
  world.Destroy(target);
  EndFrame();
  calls.clear();
  raiser.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
  EXPECT_EQ(raiser.click.size(), 1u);
  EXPECT_FALSE(raiser.click.HasMethod("Count"));
  EXPECT_FALSE(raiser.click.HasMethod("SetActive"));
}

TEST_F(Events, ChangesDuringARaiseTakeEffectFromTheNextOneButRemovalsAreSkippedAtOnce) {
  // Captured by reference and filled in further down, so the first listener sees the real id by
  // the time the event is raised.
  Event<Raiser>::ListenerId second = 0;
  raiser.click.AddListener([&] {
    calls.push_back("first");
    raiser.click.RemoveListener(second);
    raiser.click.AddListener([&] { calls.push_back("added"); });
  });
  second = raiser.click.AddListener([&] { calls.push_back("second"); });
  raiser.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  raiser.Click();  // the first listener removes nothing more and adds another copy
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  // The first listener and two copies of the added one, one from each raise; the second copy was
  // not called in the raise that added it.
  EXPECT_EQ(raiser.click.size(), 3u);
  raiser.click.RemoveAllListeners();
  EXPECT_EQ(raiser.click.size(), 0u);
}

// The recorder sits on the object being destroyed, so "Count 2" shows that later listeners of the
// same raise still reach it. Both listeners go when the frame ends.
TEST_F(Events, AListenerMayDestroyItsOwnObjectWhileTheEventRuns) {
  raiser.click.AddListener(object, [&] {
    world.Destroy(object);
    calls.push_back("destroying");
  });
  raiser.click.AddListener(recorder, "Count", 2);
  raiser.Click();  // the object is only removed at the end of the frame
  EXPECT_EQ(calls, (std::vector<std::string>{"destroying", "Count 2"}));
  EndFrame();
  EXPECT_EQ(raiser.click.size(), 0u);
}

}  // namespace
