// The random player on a small interface: what it taps and holds goes through the pointer, it
// keeps off the buttons the game names as quitting, closes a full-screen ad by its close button,
// and reports stored values out of range, keys the game does not keep and error lines the game
// did not expect, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.h"
#include "platform/app/Monkey.h"
#include "platform/prefs/Prefs.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class Quitter : public Component {
 public:
  void QuitClicked() { world().application.Quit(); }
  const MethodTable& Methods() const override {
    static const MethodTable table{Method("QuitClicked", &Quitter::QuitClicked)};
    return table;
  }
};

struct MonkeyTest : UiFixture {
  MonkeyRules rules;
  std::vector<StoredKey> keys{{"Coins", 0, 100}};
  std::vector<std::string> findings;

  MonkeyTest() {
    rules.quitHandlers = {"QuitClicked"};
    MakeButton("Play", nullptr, {-300, 0}, {200, 100}, "PlayClicked");
    GameObject* quit = Panel("Quit", nullptr, {300, 0}, {200, 100});
    quit->AddComponent<Button>()->onClick.AddListener(quit->AddComponent<Quitter>(), "QuitClicked");
    MoveButton(nullptr, {0, -200});
  }

  // Plays `seconds`, calling `during` before every frame; keeps what the monkey found.
  void Play(double seconds, uint64_t seed = 1, const std::function<void(long)>& during = {}) {
    Monkey monkey(world, rules, keys, seed, static_cast<long>(seconds * 60));
    for (long frame = 0; monkey.Step(); ++frame) {
      if (during) during(frame);
      Frame();
    }
    Frame();  // the fingers it lifted at the end
    for (std::string& f : monkey.TakeFindings()) findings.push_back(std::move(f));
  }
  long Count(const std::string& call) const {
    return std::count(recorder->calls.begin(), recorder->calls.end(), call);
  }
};

TEST_F(MonkeyTest, TapsAndHoldsThroughThePointerButNeverAQuitButton) {
  Play(60);
  EXPECT_GT(Count("PlayClicked"), 5);
  EXPECT_GT(Count("MovePressed"), 2);
  EXPECT_EQ(Count("MovePressed"), Count("MoveReleased"));  // every hold let go
  EXPECT_FALSE(world.application.quitRequested);
  EXPECT_EQ(findings, std::vector<std::string>{});

  // Not told that it quits, the button ends the run, and the monkey says which tap did it.
  rules.quitHandlers.clear();
  Play(600);
  EXPECT_TRUE(world.application.quitRequested);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].rfind("the app quit after tapping QuitClicked", 0), 0u) << findings[0];
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameTapsAndAnotherSeedOthers) {
  Play(20, 7);
  const std::vector<std::string> first = TakeCalls();
  Play(20, 7);
  EXPECT_EQ(TakeCalls(), first);
  Play(20, 8);
  EXPECT_NE(TakeCalls(), first);
}

TEST_F(MonkeyTest, ReportsStoredValuesOutOfRangeAndForeignKeysOnce) {
  Prefs& prefs = world.Get<Prefs>();
  prefs.SetInt("Coins", 100);
  Play(2, 1, [&](long frame) {
    if (frame == 30) prefs.SetInt("Coins", 101);
    if (frame == 40) prefs.SetInt("Coins", -1);  // the same key again: no second finding
    if (frame == 50) prefs.SetInt("Stray", 3);
  });
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_NE(findings[0].find("stored \"Coins\" is 101, outside 0 to 100"), std::string::npos)
      << findings[0];
  EXPECT_EQ(findings[1], "stored key \"Stray\" (3) is none the game keeps");
}

TEST_F(MonkeyTest, ReportsErrorLinesTheGameDoesNotExpectOnce) {
  rules.expectedErrors = {"failed to load an ad"};
  world.log.Error("before the monkey plays: not its business");
  Play(2, 1, [&](long frame) {
    if (frame == 10) world.log.Error("Banner view failed to load an ad with error : No fill");
    if (frame == 20 || frame == 30) world.log.Error("texture 'x.png' could not be read");
    if (frame == 40) world.log.Info("an info line is no error");
  });
  EXPECT_EQ(
      findings,
      (std::vector<std::string>{"unexpected error in the log: texture 'x.png' could not be read"}));
}

TEST_F(MonkeyTest, LeavesAFullScreenAdByItsCloseButton) {
  std::vector<std::string> events;
  AdOverlay::FullScreenAd ad;
  ad.onClicked = [&] { events.push_back("clicked"); };
  ad.onClosed = [&] { events.push_back("closed"); };
  ASSERT_TRUE(world.Get<AdOverlay>().Show(std::move(ad)));
  Play(20);
  EXPECT_FALSE(world.Get<AdOverlay>().showing());
  EXPECT_EQ(events, std::vector<std::string>{"closed"});  // never a tap on the ad itself
  EXPECT_GT(Count("PlayClicked"), 0);                     // and then it played on
}

}  // namespace
