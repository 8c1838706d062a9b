// The same script and seed give the same game, frame by frame: two worlds built one after the
// other in this process, with the game's real content, played by the automation runner through
// the real controls, end with the same transforms (hashed every half second), the same game
// state and the same stored settings.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameState/Constansts.h"
#include "platform/app/GameContent.h"
#include "platform/app/SceneHash.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "tests/TempFolder.h"

namespace {

struct Outcome {
  std::vector<uint64_t> trace;  // the scene's hash every 30 frames
  uint64_t finalHash = 0;
  int frames = 0;
  int failures = 0;
  std::map<std::string, std::string> state;
  std::map<std::string, int> prefs;
};

Outcome Play(const std::string& text, uint64_t seed) {
  Outcome out;
  Constansts::Reset();
  auto content = CreateGameContent();
  const std::vector<StateField> fields = content->StateFields();
  std::string error;
  auto script = Script::Parse(text, "determinism.txt", fields, error);
  EXPECT_TRUE(script) << error;
  if (!script) return out;
  World world(seed);
  world.log.echo = false;
  world.application.streamingAssetsPath = WHALE_STREAMING_ASSETS;
  TempFolder data{"determinism"};  // the settings files the menus and ads write
  world.application.dataPath = data.string();
  world.Get<Input>();
  content->Register(world);
  ScriptRunner runner(world, *content, std::move(*script), seed);
  world.LoadSceneNow(content->firstScene());
  while (runner.Tick()) {
    world.Frame(1.0 / 60.0);
    if (world.time.frameCount % 30 == 0) out.trace.push_back(SceneHash::Of(world).value);
  }
  out.finalHash = SceneHash::Of(world).value;
  out.frames = world.time.frameCount;
  out.failures = runner.failures();
  for (const StateField& field : fields) out.state[field.name] = field.get();
  const Prefs& prefs = world.Get<Prefs>();
  for (const char* key : {"Coins", "Unlocked Levels", "Sfx", "Mfx", "FirstTimeGamePlayAd"})
    out.prefs[key] = prefs.GetInt(key, -1);
  Constansts::Reset();
  return out;
}

// Free mode: fish are eaten (each bite scatters drops in random directions) and coins credited.
const char* kFreeMode =
    "set state levelNum 11\n"
    "goto Level\n"
    "frames 2\n"
    "seekall Fish 3 15\n"
    "seekall Coin 3 15\n"
    "frames 20\n";

// Level 6: the barrel is flung out of the sea with a random spin, and the level is won.
const char* kBarrel =
    "set state levelNum 6\n"
    "goto Level\n"
    "until active OkButton 10\n"
    "tap OkClicked\n"
    "seek Barrel 50\n"
    "until active LevelCompleteDialog 1\n"
    "wait 1.5\n";

// Random play from the boot scene through the menus into a level: the monkey's choices follow
// the seed as the game's do.
const char* kMonkey = "monkey 45\n";

TEST(DeterminismTest, TheSameScriptAndSeedPlayTheSameGameTwiceInOneProcess) {
  for (const char* text : {kFreeMode, kBarrel, kMonkey}) {
    SCOPED_TRACE(text);
    const Outcome a = Play(text, 7);
    const Outcome b = Play(text, 7);
    EXPECT_EQ(a.failures, 0);
    EXPECT_GT(a.trace.size(), 4u);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.finalHash, b.finalHash);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.prefs, b.prefs);
  }
}

// The comparison above could pass on a hash blind to the game: it must see the play go on, and
// the seed (the drops of a bite scatter by it).
TEST(DeterminismTest, TheHashFollowsThePlayAndTheSeed) {
  for (const char* text : {kFreeMode, kMonkey}) {
    SCOPED_TRACE(text);
    const Outcome a = Play(text, 7);
    const Outcome c = Play(text, 8);
    ASSERT_GT(a.trace.size(), 4u);
    EXPECT_NE(a.trace.front(), a.trace.back());
    EXPECT_NE(a.trace, c.trace);
  }
}

}  // namespace
