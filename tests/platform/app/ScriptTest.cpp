/*
 * Checks how script text becomes a list of commands, and what is refused before anything runs.
 * Script::Parse gets the text, a file name for its messages and the game's state fields, whose own
 * checks decide which values a "set state" line may carry. Script::Load takes a path instead, and
 * has to turn away what is not a regular file of modest size. No script is run here, so the tests
 * look only at the parsed commands and the error text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Script.h"

namespace {

// One game-state field, "lives", holding 0 to 5.
std::vector<StateField> Fields() {
  // An empty string means the value is fine; otherwise it is the reason, which ends up in the
  // parse error, as in "cannot set state lives to '6': 0 to 5". Just one character is allowed, so
  // "05" is refused too.
  auto check = [](const std::string& t) {
    return t.size() == 1 && t[0] >= '0' && t[0] <= '5' ? std::string() : std::string("0 to 5");
  };
  // The setter stores nothing and only says whether the value passes. It holds a copy of check,
  // since a reference would dangle once Fields returns.
  return {{"lives", [] { return std::string("3"); }, check,
           [check](const std::string& t) { return check(t).empty(); }}};
}

std::optional<Script> Parse(const std::string& text, std::string& error) {
  return Script::Parse(text, "t.txt", Fields(), error);
}

TEST(ScriptParseTest, ReadsEveryNumberOnceWithItsDefaults) {
  std::string error;
  auto s = Parse(
      "wait 0.5\nframes 3\nuntil scene Level\nuntil scene Level 2.5\ntapat 640 -20.5\n"
      "joystick 1e-38 -1\nseek Fish\nseekall Coin 4 12\nset pref \"Unlocked Levels\" -7\n"
      "set state lives 5\ncontextloss\ncontextloss 20\nset timescale 0\n",
      error);
  ASSERT_TRUE(s) << error;
  const auto& c = s->commands;
  // This must stop the test on a mismatch, because the lines below index up to c[12].
  ASSERT_EQ(c.size(), 13u);
  EXPECT_EQ(c[0].op, ScriptOp::Wait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
  EXPECT_EQ(c[1].count, 3);
  EXPECT_DOUBLE_EQ(c[2].seconds, 30);  // until's default
  EXPECT_DOUBLE_EQ(c[3].seconds, 2.5);
  EXPECT_EQ(c[3].check.kind, "scene");
  EXPECT_FLOAT_EQ(c[4].point.y, -20.5f);
  EXPECT_GT(c[5].point.x, 0);          // too small for a normal float, not zero and not an error
  EXPECT_DOUBLE_EQ(c[6].seconds, 20);  // seek's default
  EXPECT_EQ(c[7].op, ScriptOp::SeekAll);
  EXPECT_EQ(c[7].count, 4);
  EXPECT_DOUBLE_EQ(c[7].seconds, 12);
  // The quotes keep the two words together as one argument and are not part of it.
  EXPECT_EQ(c[8].args[1], "Unlocked Levels");
  EXPECT_EQ(c[8].value, -7);
  EXPECT_EQ(c[9].line, 10);
  EXPECT_EQ(c[10].op, ScriptOp::ContextLoss);
  EXPECT_EQ(c[10].count, 1);  // contextloss's default
  EXPECT_EQ(c[11].count, 20);
  // The time scale is carried in the command's seconds field.
  EXPECT_DOUBLE_EQ(c[12].seconds, 0);
}

// Every time and count argument is finite and in range, or the script is refused naming the
// line; nothing a float or an int cannot hold gets through to the run.
TEST(ScriptParseTest, RefusesBadNumbersNamingTheLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Each text is the start of the expected message. The frame limit is the time limit at 60 frames
  // a second: 86400 * 60 = 5184000, so 5184001 is the first count refused. 1e300 is finite as a
  // double and 1e39 is too, but both overflow a float, whose largest value is about 3.4e38. nan
  // needs its own cases because every ordered comparison with it is false, so a test for "below 0
  // or above the limit" would let it by.
  const Case cases[] = {
      {"wait soon", "wait needs a number of seconds"},
      {"wait -1", "wait needs a number of seconds"},
      {"wait inf", "wait needs a number of seconds"},
      {"wait nan", "wait needs a number of seconds"},
      {"wait 1e300", "wait needs a number of seconds from 0 to 86400"},
      {"frames -1", "frames needs a whole number"},
      {"frames 2147483648", "frames needs a whole number"},
      {"frames 5184001", "frames needs a whole number from 0 to 5184000"},
      {"until scene Level 1e300", "until's time-out must be a number of seconds"},
      {"until scene Level -1", "until's time-out must be a number of seconds"},
      {"tapat 1e300 0", "tapat needs two numbers"},
      {"tapat 100 1e39", "tapat needs two numbers"},
      {"tapat 100", "tapat needs two numbers"},
      {"joystick 1.5 0", "joystick needs two deflections"},
      {"joystick nan 0", "joystick needs two deflections"},
      {"seek Fish -5", "seek needs a target and an optional time-out"},
      {"seek Fish 1e300", "seek needs a target and an optional time-out"},
      {"seek Fish inf", "seek needs a target and an optional time-out"},
      {"monkey", "monkey needs a number of seconds"},
      {"monkey 1e300", "monkey needs a number of seconds from 0 to 86400"},
      {"monkey -3", "monkey needs a number of seconds"},
      {"seekall Fish 1e9", "seekall needs a target, a count"},
      {"seekall Fish 10001", "seekall needs a target, a count"},
      {"seekall Fish 3 -1", "seekall needs a target, a count"},
      {"set pref Coins 2147483648", "pref value must be an integer"},
      {"set timescale -1", "set timescale needs a number from 0 to 100"},
      {"set timescale nan", "set timescale needs a number from 0 to 100"},
      {"contextloss 0", "contextloss takes a number of losses from 1 to 1000"},
      {"contextloss 1001", "contextloss takes a number of losses from 1 to 1000"},
      {"memory now", "memory takes no argument"},
      {"expect pref Coins 1.5", "pref value must be an integer"},
      {"expect rumbles -1", "rumbles needs a whole number from 0"},
      {"expect rumbles some", "rumbles needs a whole number from 0"},
      {"set state lives 6", "cannot set state lives to '6': 0 to 5"},
      {"set state score 1", "unknown state field 'score'"},
      {"expect state score 1", "unknown state field 'score'"},
      {"expect drawn 0 0", "drawn needs the frames drawn and a number of frames from 1 to 3600"},
      {"expect drawn -1 60", "drawn needs the frames drawn"},
      {"expect drawn 0 3601", "drawn needs the frames drawn"},
      {"until resting maybe", "resting needs true or false"},
      {"expect viewsize 0 180", "viewsize needs a width and a height in pixels from 1 to 8192"},
      {"expect viewsize 320", "check 'viewsize' takes 2 argument(s)"},
      {"expect viewsize 320 9000", "viewsize needs a width and a height"},
      {"expect layout now", "check 'layout' takes 0 argument(s)"},
      {"expect grown -1", "grown needs a number of megabytes from 0 to 1000000"},
      {"expect grown lots", "grown needs a number of megabytes"},
      {"jump high", "unknown command 'jump'"},
      {"tap \"OkClicked", "unclosed quote"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(std::string("wait 1\n") + c.line + "\n", error)) << c.line;
    // rfind from position 0 can match only at the very start, so the file name and line must lead
    // the message.
    EXPECT_EQ(error.rfind(std::string("t.txt:2: ") + c.error, 0), 0u)
        << c.line << " gave: " << error;
  }
}

TEST(ScriptLoadTest, RefusesWhatIsNoScriptFile) {
  // The process id keeps test runs that overlap from sharing a folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("whale-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream(dir / "ok.txt") << "wait 1\n";
    std::ofstream big(dir / "big.txt");
    // One byte over the limit, the smallest file that is too large. The stream closes at the end
    // of this block, so the whole file is written before Load measures it.
    big << std::string(Script::maxFileBytes + 1, '#');
  }
  // A FIFO would hold a plain open until a writer came.
  ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* error;  // empty: loads
  };
  // /dev/zero opens at once but never comes to an end, so it has to be refused by its kind and not
  // by reading up to the limit.
  const Case cases[] = {
      {(dir / "ok.txt").string(), ""},
      {dir.string(), "is not a file"},
      {"/dev/zero", "is not a file"},
      {(dir / "fifo.txt").string(), "is not a file"},
      {(dir / "big.txt").string(), "is larger than 1048576 bytes"},
      {(dir / "missing.txt").string(), "cannot read script"},
  };
  for (const Case& c : cases) {
    std::string error;
    bool loaded = Script::Load(c.path, Fields(), error).has_value();
    EXPECT_EQ(loaded, std::string(c.error).empty()) << c.path;
    // For the file that loads, the expected text is empty and is found in any string, so only the
    // check above counts there.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path << " gave: " << error;
  }
  // The folder has to go, FIFO included: mkfifo fails on a name that already exists, which would
  // stop a later run that got the same process id.
  std::filesystem::remove_all(dir);
}

}  // namespace
