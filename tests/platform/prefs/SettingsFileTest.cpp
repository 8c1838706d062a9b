/*
 * Checks how a file of 'key = value' lines is read, written and reported on. In each test the
 * getters run first, each with a key and a default, some with a range or a list of choices, and
 * Finish() comes last; after it a missing file must exist with those defaults, and one that was
 * there must be unchanged. A bad value does not stop the run: the getter gives the default and the
 * log gets a line.
 */
#include "platform/prefs/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
  TempFolder folder{"settings"};
  fs::path dir = folder.path();
  std::string path = folder / "game.cfg";
  Log log;

  SettingsFileTest() { log.echo = false; }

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
    // The value holds an equals sign and a hash, so the line must be split at its first equals
    // sign only and a hash inside a value must not start a comment. The third argument becomes the
    // comment line above the key.
    EXPECT_EQ(file.GetString("store.link", "market://details?id=a.b#top", "Where Rate goes"),
              "market://details?id=a.b#top");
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
  // The defaults asked for now differ from the first ones, so a right answer can only come from
  // the file; a stored empty string counts as a value and is not replaced by "x".
  SettingsFile again(path, log);
  EXPECT_TRUE(again.existed());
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
      "unknown.key = 1\n"
      "network2.MaxSdkKey: s3cr3t-key = x\n";
  Write(original);
  SettingsFile file(path, log);
  EXPECT_EQ(file.GetString("key", "default"), "s3cr3t-value");
  EXPECT_EQ(file.GetInt("count", 7, 0, 100), 7);
  // A value out of range gives the default 7, not the nearest bound 10.
  EXPECT_EQ(file.GetInt("big", 7, 0, 10), 7);
  EXPECT_FLOAT_EQ(file.GetFloat("rate", 1, 0, 1), 1);  // the last of two, and it is too large
  // NaN compares false with both bounds, so a range test alone could let it through.
  EXPECT_FLOAT_EQ(file.GetFloat("nan", 1, 0, 1), 1);
  EXPECT_TRUE(file.GetBool("on", true));
  EXPECT_EQ(file.GetChoice("mode", "wifi", {"wifi", "offline"}), "wifi");
  // Case is ignored in matching, and the spelling from the list is what comes back.
  EXPECT_EQ(file.GetChoice("Mode2", "wifi", {"wifi", "offline"}), "offline");
  EXPECT_EQ(file.GetString("quoted", ""), "  padded  ");
  EXPECT_EQ(file.GetString("missing", "fallback"), "fallback");
  EXPECT_TRUE(file.Finish());

  for (const char* fragment :
       {"line 3 is not 'key = value'", "line 4 is not 'key = value'",
        "line 15 is not 'key = value'", "'count' is not a whole", "'big' is outside 0 to 10",
        "'rate' is given more than once", "'rate' is outside", "'nan' is not a number",
        "'on' is not true or false", "'mode' is not one of wifi, offline", "no 'missing'",
        "'unknown.key' is not a known setting"}) {
    int n = 0;
    for (const auto& l : log.lines())
      if (l.text.find(fragment) != std::string::npos) {
        ++n;
        EXPECT_NE(l.text.find(path), std::string::npos) << l.text;
      }
    EXPECT_EQ(n, 1) << fragment << "\n" << AllLines();
  }
  // The twelve fragments above match once each, so a line beyond these twelve would be a report
  // nobody expects.
  EXPECT_EQ(log.lines().size(), 12u) << AllLines();
  EXPECT_EQ(AllLines().find("s3cr3t"), std::string::npos) << AllLines();
  EXPECT_EQ(Read(), original);  // the player's file is never rewritten
}

TEST_F(SettingsFileTest, SomethingUnreadableInThePlaceOfTheFileGivesDefaultsAndIsLeftAlone) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* said;
  };
  // /dev/zero has no size to check and no end to read, so the kind of file must be known before
  // reading. 2 << 20 is 2 MB, over the limit of 1 MB.
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(path); }, "is a folder"},
      // A FIFO would hold a plain open (and the start-up) until a writer came.
      {"a FIFO", [&] { fs::create_directories(dir), mkfifo(path.c_str(), 0600); },
       "is not a regular file"},
      {"a link to a device",
       [&] { fs::create_directories(dir), fs::create_symlink("/dev/zero", path); },
       "is not a regular file"},
      {"a huge file", [&] { Write(std::string(2 << 20, 'x')); }, "is larger than 1 MB"},
      {"binary bytes", [&] { Write(std::string("\0\xff\xfe=\x01\n\x80key\0=\n", 14)); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    log.Clear();
    c.make();
    // Only a regular file has a size to ask for; for the others 0 is kept, so that defaults
    // written in place of a folder or FIFO would fail the size check below.
    const auto before = fs::is_regular_file(path) ? fs::file_size(path) : 0;
    SettingsFile file(path, log);
    EXPECT_EQ(file.GetInt("count", 4, 0, 10), 4);
    EXPECT_EQ(file.GetString("key", "k"), "k");
    file.Finish();
    if (*c.said) {
      EXPECT_TRUE(log.Contains(c.said)) << AllLines();
    }
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(fs::file_size(path), before);
    }
  }
}

TEST_F(SettingsFileTest, AByteOrderMarkBeforeTheFirstKeyIsSkipped) {
  // Left in, these three bytes would become part of the first key, which would then be missing
  // under its own name.
  Write("\xEF\xBB\xBFnetwork1.fillRate = 0.5\nother = x\n");
  SettingsFile file(path, log);
  EXPECT_FLOAT_EQ(file.GetFloat("network1.fillRate", 1, 0, 1), 0.5f);
  EXPECT_EQ(file.GetString("other", ""), "x");
  EXPECT_TRUE(file.Finish());
  EXPECT_TRUE(log.lines().empty()) << AllLines();
}

// The file is written through a temporary file beside it: one planted there by someone else (a
// symlink to a file elsewhere) must neither be written through nor have its mode changed.
TEST_F(SettingsFileTest, WritingTheDefaultsNeverFollowsALinkPlantedBesideTheFile) {
  TempFolder elsewhere{"elsewhere"};
  const std::string target = elsewhere / "victim.txt";
  std::ofstream(target) << "not yours\n";
  // This mode is unlike the 0600 that the settings file gets, so that a change made through the
  // link would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  fs::create_directories(dir);
  fs::create_symlink(target, path + ".writing");
  {
    SettingsFile file(path, log);
    EXPECT_EQ(file.GetString("key", "value"), "value");
    EXPECT_TRUE(file.Finish());
  }
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not yours\n");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  // symlink_status does not follow links, so this fails if the planted link itself was renamed
  // into place.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_NE(Read().find("key = value"), std::string::npos);
  // Nothing but the file and the planted link is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
