/*
 * Checks how the game's outside links are loaded from a settings file in the world's data folder.
 * A missing file is written out with the defaults, a present one overrides them key by key, and
 * one that can't be read leaves them in force with a log line. Each test has a temporary folder of
 * its own, so no settings carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Scripts/GameLinks.h"
#include "platform/core/World.h"
#include "tests/TempFolder.h"

namespace {

// A world whose data folder is a fresh directory of its own.
struct Links : ::testing::Test {
  TempFolder folder{"links"};
  std::filesystem::path data = folder.path();
  World world;
  Links() {
    world.application.dataPath = data.string();
    world.log.echo = false;
  }
  std::string FileText() const {
    std::ifstream in(data / GameLinks::kSettingsFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(Links, AMissingFileIsWrittenWithTheDefaults) {
  const GameLinks& links = GameLinks::Get(world);
  const GameLinks defaults;
  EXPECT_EQ(links.gamePackage, defaults.gamePackage);
  EXPECT_EQ(links.promotedPackages, defaults.promotedPackages);
  const std::string text = FileText();
  for (const std::string& line :
       {"game.package = " + defaults.gamePackage,
        "promoted3.package = " + defaults.promotedPackages[2],
        "maker.storeListing = " + defaults.moreApps, "privacyPolicy = " + defaults.privacyPolicy,
        "socialPage = " + defaults.socialPage})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // Comparing addresses shows that the second call hands back the same object instead of loading
  // another.
  EXPECT_EQ(&GameLinks::Get(world), &links);  // read once per run
  EXPECT_EQ(GameLinks::StoreLink("a.b"), "market://details?id=a.b");
}

TEST_F(Links, TheFileDecidesAndAnUnreadableOneLeavesTheDefaults) {
  // The file must exist before the first Get, because a world keeps what it read then.
  std::ofstream(data / GameLinks::kSettingsFile) << "promoted2.package = com.example.other\n"
                                                    "socialPage = https://example.com/#whale\n"
                                                    "this line has no key\n";
  const GameLinks& links = GameLinks::Get(world);
  // Keys count from 1 and the array from 0, so promoted2 lands in element 1 and element 0 keeps
  // its default.
  EXPECT_EQ(links.promotedPackages[1], "com.example.other");
  // A # inside a value belongs to the value and doesn't start a comment.
  EXPECT_EQ(links.socialPage, "https://example.com/#whale");
  EXPECT_EQ(links.promotedPackages[0], GameLinks().promotedPackages[0]);
  EXPECT_TRUE(world.log.Contains(GameLinks::kSettingsFile));

  World other;
  other.log.echo = false;
  // A directory takes the settings file's name here, so the path exists but can't be read as a
  // file.
  std::filesystem::create_directories(data / "folder" / GameLinks::kSettingsFile);
  other.application.dataPath = (data / "folder").string();
  EXPECT_EQ(GameLinks::Get(other).gamePackage, GameLinks().gamePackage);
  EXPECT_TRUE(other.log.Contains(GameLinks::kSettingsFile));
}

}  // namespace
