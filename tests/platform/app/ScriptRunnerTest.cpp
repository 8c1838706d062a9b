#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/app/ScriptRunner.h"
#include "platform/core/World.h"
#include "platform/input/Rumble.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A game whose seek steps follow a list: each call takes the next status.
class FakeContent : public GameContent {
 public:
  std::vector<SeekStatus> steps;
  std::vector<bool> starts;  // `start` of every call
  int level = 1;
  std::vector<StoredKey> storedKeys;
  MonkeyRules monkeyRules;

  std::string title() const override { return "Fake"; }
  void Register(World&) override {}
  std::string firstScene() const override { return "Start"; }
  std::vector<StateField> StateFields() const override {
    auto* self = const_cast<FakeContent*>(this);
    return {{"level", [self] { return std::to_string(self->level); },
             [](const std::string&) { return std::string(); },
             [self](const std::string& t) {
               self->level = std::stoi(t);
               return true;
             }}};
  }
  std::vector<StoredKey> StoredKeys() const override { return storedKeys; }
  MonkeyRules Monkey() const override { return monkeyRules; }
  SeekStatus Seek(World&, const std::string&, double, bool start, std::string& error) override {
    starts.push_back(start);
    SeekStatus s = starts.size() <= steps.size() ? steps[starts.size() - 1] : SeekStatus::Failed;
    if (s == SeekStatus::Failed) error = "lost";
    return s;
  }
};

struct RunnerFixture : ::testing::Test {
  World world;
  FakeContent content;

  RunnerFixture() { world.log.echo = false; }

  // Runs the script to its end; returns the number of failed checks.
  int Run(const std::string& text) {
    std::string error;
    auto script = Script::Parse(text, "t.txt", content.StateFields(), error);
    EXPECT_TRUE(script) << error;
    if (!script) return -1;
    ScriptRunner runner(world, content, std::move(*script));
    for (int frame = 0; runner.Tick() && frame < 1000; ++frame) world.Frame(1.0 / 60);
    return runner.failures();
  }
};

// Rumble checks see the pulses asked for since the last such check or clearplayed, as the
// played check sees sounds.
TEST_F(RunnerFixture, RumbleChecksSeeThePulsesSinceTheLastCheck) {
  Rumble& rumble = world.Get<Rumble>();
  rumble.Play("SHORT", 0.05f, 0.5f);
  rumble.Play("SHORT", 0.05f, 0.5f);
  EXPECT_EQ(Run("expect rumbles 2\nexpect rumbles 0\n"), 0);
  rumble.Play("LONG", 0.4f, 0.8f);
  EXPECT_EQ(Run("expect rumbled LONG\nexpect rumbled LONG\n"), 1);
  rumble.Play("SHORT", 0.05f, 0.5f);
  EXPECT_EQ(Run("clearplayed\nexpect rumbles 0\nexpect rumbled SHORT\n"), 1);
}

TEST_F(RunnerFixture, SeekallStartsEachSeekAfresh) {
  using S = SeekStatus;
  content.steps = {S::Steering, S::Reached, S::Steering, S::Steering, S::Reached, S::Reached};
  EXPECT_EQ(Run("seekall Fish 3\n"), 0);
  EXPECT_EQ(content.starts, (std::vector<bool>{true, false, true, false, false, true}));
}

// Once play is over, the seeks left are skipped and the script goes on without a failure.
TEST_F(RunnerFixture, SeekallEndsWithoutFailingWhenPlayIsOver) {
  using S = SeekStatus;
  content.steps = {S::Steering, S::Reached, S::Steering, S::Over};
  EXPECT_EQ(Run("seekall Fish 5\nset state level 4\n"), 0);
  EXPECT_EQ(content.starts.size(), 4u);
  EXPECT_EQ(content.level, 4);
}

TEST_F(RunnerFixture, AFailedSeekIsReportedAndEndsItsSeekall) {
  using S = SeekStatus;
  content.steps = {S::Steering, S::Failed};
  EXPECT_EQ(Run("seekall Fish 5\n"), 1);
  EXPECT_EQ(content.starts.size(), 2u);
}

// A dump named with a folder lands inside the data folder, not in the working directory; an
// absolute name is used as it is.
// Holds 32 MB from its fifth frame on, every page of it touched.
struct Hoard : Component {
  std::vector<char> held;
  int frames = 0;
  void Update() override {
    if (++frames == 5) held.assign(32 << 20, 1);
  }
};

TEST_F(RunnerFixture, GrownComparesWhatIsResidentWithTheLastMemory) {
  EXPECT_EQ(Run("expect grown 100\n"), 1);  // nothing to compare with yet
  EXPECT_EQ(Run("memory\nframes 10\nexpect grown 8\n"), 0);
  world.CreateObject("Hoard")->AddComponent<Hoard>();
  EXPECT_EQ(Run("memory\nframes 10\nexpect grown 8\n"), 1);
  EXPECT_EQ(Run("memory\nframes 10\nexpect grown 8\n"), 0);  // held since before the mark
}

TEST_F(RunnerFixture, DumpsResolveInsideTheDataFolderUnlessAbsolute) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("whale-runner-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  world.application.dataPath = data.string();
  const std::filesystem::path absolute = data / "elsewhere.json";
  EXPECT_EQ(Run("dump tree.json\ndump dumps/tree.json\ndump " + absolute.string() + "\n"), 0);
  EXPECT_TRUE(std::filesystem::exists(data / "tree.json"));
  EXPECT_TRUE(std::filesystem::exists(data / "dumps/tree.json"));
  EXPECT_FALSE(std::filesystem::exists("dumps/tree.json"));
  EXPECT_TRUE(std::filesystem::exists(absolute));
  std::ifstream in(data / "dumps/tree.json");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "[");
  std::filesystem::remove_all(data);
}

// `dump` gives every interface element its rectangle on the screen (pixels from the top left)
// and whether a finger can use it now; an inactive one is still placed.
TEST_F(RunnerFixture, DumpsGiveInterfaceElementsTheirRectangles) {
  world.Build([&] {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (const char* name : {"Play", "Hidden"}) {
      GameObject* b = world.CreateObject(name, &canvas->transform());
      b->AddComponent<RectTransform>()->Place({0, 1}, {0, 1}, {24, -20}, {100, 50});
      b->AddComponent<Image>();
      b->AddComponent<Button>();
    }
    world.Find("Hidden")->SetActive(false);
    world.CreateObject("Whale");
  });
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("whale-dump-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  world.application.dataPath = data.string();
  EXPECT_EQ(Run("dump tree.json\n"), 0);
  std::ifstream in(data / "tree.json");
  std::map<std::string, std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (auto at = line.find("\"name\": \""); at != std::string::npos)
      lines[line.substr(at + 9, line.find('"', at + 9) - at - 9)] = line;
  std::filesystem::remove_all(data);
  EXPECT_NE(lines["Play"].find("\"rect\": [24, 20, 100, 50], \"interactable\": true"),
            std::string::npos)
      << lines["Play"];
  EXPECT_NE(lines["Hidden"].find("\"rect\": [24, 20, 100, 50], \"interactable\": false"),
            std::string::npos)
      << lines["Hidden"];
  EXPECT_NE(lines["Canvas"].find("\"rect\": [0, 0, 1280, 720]"), std::string::npos);
  EXPECT_EQ(lines["Whale"].find("rect"), std::string::npos);  // not an interface element
}

}  // namespace

TEST_F(RunnerFixture, AContextLossNeedsAWindowAndTheGameCanBeHeldStill) {
  EXPECT_EQ(Run("set timescale 0\ncontextloss\nmemory\n"), 1);
  EXPECT_EQ(world.time.timeScale, 0);
}
