#include <string>
#include <vector>

#include "Scripts/AutoType.h"
#include "tests/game/GameFixture.h"

namespace {

struct Typewriter : GameFixture {
  AutoType* typer = nullptr;
  Text* label = nullptr;
  int completions = 0;

  Typewriter() {
    world.Build([&] {
      GameObject* o = Object("Typer");
      Source(o, Clip("Type"));
      typer = o->AddComponent<AutoType>();
      label = Label("Label");
    });
    Frames(1);  // Start takes the source
    typer->OnComplete.AddListener([this] { ++completions; });
  }
  // Runs frames one by one; the frame numbers (counted from the call) at which the label
  // changed, and the one at which completion was raised.
  struct Timeline {
    std::vector<int> changes;
    int completedAt = -1;
  };
  Timeline Run(int frames) {
    Timeline t;
    std::string last = label->text;
    for (int f = 1; f <= frames; ++f) {
      Frames(1);
      if (label->text != last) t.changes.push_back(f);
      last = label->text;
      if (completions > 0 && t.completedAt < 0) t.completedAt = f;
    }
    return t;
  }
};

TEST_F(Typewriter, TypesEachCharacterAfterAFrameAndTheLetterPauseThenCompletes) {
  label->text = "> ";
  typer->TypeText("GO", label);
  EXPECT_EQ(label->text, "> G");  // the first character at once, onto what was there
  EXPECT_EQ(PlayCount("Type"), 1);
  Timeline t = Run(60);
  // One frame + 0.2 s (12 frames) per character, then 0.3 s (18 frames).
  EXPECT_EQ(t.changes, std::vector<int>{13});
  EXPECT_EQ(t.completedAt, 13 + 13 + 18);
  EXPECT_EQ(label->text, "> GO");
  EXPECT_EQ(PlayCount("Type"), 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, StopTypingKeepsWhatIsTypedAndStillCompletes) {
  typer->TypeText("ABCD", label);
  Run(13);
  EXPECT_EQ(label->text, "AB");
  typer->StopTyping();
  Timeline t = Run(60);
  EXPECT_TRUE(t.changes.empty());
  EXPECT_EQ(label->text, "AB");
  EXPECT_EQ(t.completedAt, 13 + 18);  // the loop ends at its next turn, then 0.3 s
  EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, CharactersAreWholeLettersAndThePauseIsTheScenes) {
  typer->letterPause = 0.5f;
  typer->TypeText("Öl", label);
  EXPECT_EQ(label->text, "Ö");
  Timeline t = Run(31);
  EXPECT_EQ(t.changes, std::vector<int>{31});  // one frame + 30 frames
  EXPECT_EQ(label->text, "Öl");
}

TEST_F(Typewriter, CompletionCallsEverySubscriberInOrderUntilRemoved) {
  std::vector<int> calls;
  int first = typer->OnComplete.AddListener([&] { calls.push_back(1); });
  typer->OnComplete.AddListener([&] { calls.push_back(2); });
  typer->TypeText("", label);
  Run(20);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  typer->OnComplete.RemoveListener(first);
  typer->TypeText("", label);
  Run(20);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(completions, 2);
}

}  // namespace
