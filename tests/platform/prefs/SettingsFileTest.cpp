/*
 * Checks a text file of "key = value" lines whose known keys are the ones the program asks for. A
 * test opens a SettingsFile on a path, asks for each setting with its default and limits, and ends
 * with Finish(). It then compares the bytes on disk and the lines in the shared log with what
 * should be there. A missing file is written with the defaults, while one that exists is only
 * read.
 */
#include "platform/prefs/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct SettingsFileTest : ::testing::Test {
  // The order matters: dir and path are built from folder, so it has to be declared before them.
  TempFolder folder{"settings"};
  fs::path dir = folder.path();
  std::string path = folder / "game.cfg";
  Log log;

  SettingsFileTest() { log.echo = false; }

  // Makes the folder anew each time because one test deletes it between cases. Binary mode keeps
  // line ends and zero bytes exactly as given.
  void Write(const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Read() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Joins the log into one text, both to search it whole and to show it when a check fails.
  std::string AllLines() const {
    std::string all;
    for (const auto& l : log.lines()) all += l.text + "\n";
    return all;
  }
};

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndIsWrittenWithThemForTheNextRun) {
  {
    SettingsFile file(path, log);
    EXPECT_FALSE(file.existed());
    // The third argument is a description, which ends up as a "#" line above the key in the
    // written file.
    EXPECT_EQ(file.GetString("store.link", "market://details?id=a.b#top", "Where Rate goes"),
              "market://details?id=a.b#top");
    // After the default come the lowest and highest value allowed.
    EXPECT_EQ(file.GetInt("count", 3, 0, 10), 3);
    EXPECT_FLOAT_EQ(file.GetFloat("rate", 0.25f, 0, 1), 0.25f);
    EXPECT_TRUE(file.GetBool("on", true));
    EXPECT_EQ(file.GetChoice("mode", "wifi", {"wifi", "offline"}), "wifi");
    EXPECT_EQ(file.GetString("empty", ""), "");
    EXPECT_TRUE(file.Finish());
  }
  EXPECT_NE(Read().find("# Where Rate goes\nstore.link = market://details?id=a.b#top\n"),
            std::string::npos);
  // It may hold keys: only its owner reads it.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Read back, every value is what was written and nothing is reported.
  log.Clear();
  SettingsFile again(path, log);
  EXPECT_TRUE(again.existed());
  // From here on the defaults differ from those of the first run, so a value that was not read
  // from the file would show.
  EXPECT_EQ(again.GetString("store.link", "x"), "market://details?id=a.b#top");
  EXPECT_EQ(again.GetInt("count", 0, 0, 10), 3);
  EXPECT_FLOAT_EQ(again.GetFloat("rate", 1, 0, 1), 0.25f);
  EXPECT_TRUE(again.GetBool("on", false));
  EXPECT_EQ(again.GetChoice("mode", "offline", {"wifi", "offline"}), "wifi");
  EXPECT_EQ(again.GetString("empty", "x"), "");
  EXPECT_TRUE(again.Finish());
  EXPECT_TRUE(log.lines().empty()) << AllLines();
}

TEST_F(SettingsFileTest, EachBadValueIsOneLineNamingFileAndKeyAndTheDefaultStands) {
  // Each line tests one rule, and the order counts because two messages give line numbers. The
  // "s3cr3t" texts stand where a careless message would quote them: in a value, in a line without
  // an equals sign and in one without a key.
  const std::string original =
      "# a comment\r\n"
      "key = s3cr3t-value\r\n"
      "this line has no equals sign s3cr3t-typo\n"
      " = s3cr3t-nameless\n"
      "count = twelve\n"
      "big = 99\n"
      "rate = 0.5\n"
      "rate = 1.5\n"
      "nan = nan\n"
      "on = maybe\n"
      "mode = ON-THE-MOON\n"
      "Mode2 = OFFLINE\n"
      "quoted = \"  padded  \"\n"
      "unknown.key = 1\n";
  Write(original);
  SettingsFile file(path, log);
  // The line ends in \r\n, so this also shows that the \r does not become part of the value.
  EXPECT_EQ(file.GetString("key", "default"), "s3cr3t-value");
  EXPECT_EQ(file.GetInt("count", 7, 0, 100), 7);
  // A number out of range gives the default 7. It is not pulled in to the nearest limit, which
  // would be 10.
  EXPECT_EQ(file.GetInt("big", 7, 0, 10), 7);
  EXPECT_FLOAT_EQ(file.GetFloat("rate", 1, 0, 1), 1);  // the last of two, and it is too large
  EXPECT_FLOAT_EQ(file.GetFloat("nan", 1, 0, 1), 1);
  EXPECT_TRUE(file.GetBool("on", true));
  EXPECT_EQ(file.GetChoice("mode", "wifi", {"wifi", "offline"}), "wifi");
  // Choices match in any case, and the result is spelled as in the list, so callers can compare it
  // directly.
  EXPECT_EQ(file.GetChoice("Mode2", "wifi", {"wifi", "offline"}), "offline");
  // Quotes keep the spaces at both ends, and are not part of the value themselves.
  EXPECT_EQ(file.GetString("quoted", ""), "  padded  ");
  EXPECT_EQ(file.GetString("missing", "fallback"), "fallback");
  EXPECT_TRUE(file.Finish());

  for (const char* fragment :
       {"line 3 is not 'key = value'", "line 4 is not 'key = value'", "'count' is not a whole",
        "'big' is outside 0 to 10", "'rate' is given more than once", "'rate' is outside",
        "'nan' is not a number", "'on' is not true or false", "'mode' is not one of wifi, offline",
        "no 'missing'", "'unknown.key' is not a known setting"}) {
    // Each complaint must appear exactly once, and its line must name the file.
    int n = 0;
    for (const auto& l : log.lines())
      if (l.text.find(fragment) != std::string::npos) {
        ++n;
        EXPECT_NE(l.text.find(path), std::string::npos) << l.text;
      }
    EXPECT_EQ(n, 1) << fragment << "\n" << AllLines();
  }
  // One line for each of the 11 fragments above, so there is no further message that they failed
  // to cover.
  EXPECT_EQ(log.lines().size(), 11u) << AllLines();
  // A setting may be a password or key, so messages name the key or line number but never repeat
  // what the file says.
  EXPECT_EQ(AllLines().find("s3cr3t"), std::string::npos) << AllLines();
  EXPECT_EQ(Read(), original);  // the player's file is never rewritten
}

TEST_F(SettingsFileTest, SomethingUnreadableInThePlaceOfTheFileGivesDefaultsAndIsLeftAlone) {
  // An empty said means that the case does not ask for a certain message.
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
  };
  // 2 << 20 is 2 MB, twice the limit. The binary text needs its length of 14 because a plain C
  // string would end at its first byte, a zero.
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(path); }, "is not a regular file"},
      {"a huge file", [&] { Write(std::string(2 << 20, 'x')); }, "is larger than 1 MB"},
      {"binary bytes", [&] { Write(std::string("\0\xff\xfe=\x01\n\x80key\0=\n", 14)); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away what the last case made: a folder left at path would keep the next one from
    // writing its file there.
    fs::remove_all(dir);
    log.Clear();
    c.make();
    const auto before = fs::is_regular_file(path) ? fs::file_size(path) : 0;
    SettingsFile file(path, log);
    EXPECT_EQ(file.GetInt("count", 4, 0, 10), 4);
    EXPECT_EQ(file.GetString("key", "k"), "k");
    file.Finish();
    if (*c.said) {
      EXPECT_TRUE(log.Contains(c.said)) << AllLines();
    }
    // A folder has no file size to compare, so this check is for the other two cases.
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(fs::file_size(path), before);
    }
  }
}

}  // namespace
