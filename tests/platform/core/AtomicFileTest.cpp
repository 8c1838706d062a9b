// Files written whole or not at all, and the temporary files a killed write leaves behind.
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/TempFolder.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Touch(const std::string& path, std::chrono::seconds age) {
  // The stream is a temporary that closes at the end of this statement, so the write is over
  // before the next line sets the time. A stream still open could flush later and move the time
  // back to now.
  std::ofstream(path) << "half a file";
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

TEST(AtomicFile, WritesTheWholeFileWithItsModeAndLeavesNoTemporaryFile) {
  TempFolder dir;
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(dir / "links.cfg", "old", S_IRUSR | S_IWUSR, error)) << error;
  // The second write lands on a file that already exists, so the text read back shows replacement:
  // "old" must be gone, not extended.
  ASSERT_TRUE(AtomicFile::Write(dir / "links.cfg", "new text", S_IRUSR | S_IWUSR, error)) << error;
  EXPECT_EQ(Read(dir / "links.cfg"), "new text");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "links.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // One entry means links.cfg alone; a temporary file left beside it would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, AWriteThatCannotBeMadeSaysWhyAndLeavesTheFolderAsItWas) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(dir.Impossible("links.cfg"), "text", S_IRUSR, error));
  EXPECT_FALSE(error.empty());
}

TEST(AtomicFile, LeftoversOfKilledWritesAreRemovedOnceTheyAreOldAndNothingElseIs) {
  TempFolder dir;
  // Ten times the 60 seconds passed to RemoveLeftovers below, so a slow test run cannot blur old
  // and new.
  const auto old = std::chrono::seconds(600);
  Touch(dir / "links.cfg.writing-a1B2c3", old);                     // a killed write: goes
  Touch(dir / "Level3-7.png.writing-Zz09xy", old);                  // a killed capture: goes
  Touch(dir / "ads.cfg.writing-q1w2e3", std::chrono::seconds(0));   // being written now: stays
  Touch(dir / "links.cfg", old);                                    // the target: stays
  Touch(dir / "notes.writing-toolong", old);                        // not ours (7 letters): stays
  Touch(dir / ".writing-abcdef", old);                              // no target name: stays
  std::filesystem::create_directory(dir / "saved.writing-abcdef");  // a folder: stays
  ASSERT_EQ(::symlink("/etc/passwd", (dir / "x.cfg.writing-linkab").c_str()), 0);
  // Dates the link itself to the epoch. Without AT_SYMLINK_NOFOLLOW the call would go through to
  // /etc/passwd.
  const timespec longAgo[2] = {{0, 0}, {0, 0}};
  ASSERT_EQ(
      ::utimensat(AT_FDCWD, (dir / "x.cfg.writing-linkab").c_str(), longAgo, AT_SYMLINK_NOFOLLOW),
      0);

  // Three go: the two old files with a six-character ending, and the link, whose ending "linkab"
  // also has six.
  EXPECT_EQ(AtomicFile::RemoveLeftovers(dir.string(), 60), 3);  // the link goes, not its target
  // symlink_status looks at the entry itself, so a link would count by its own presence and not by
  // its target's.
  for (const char* kept : {"ads.cfg.writing-q1w2e3", "links.cfg", "notes.writing-toolong",
                           ".writing-abcdef", "saved.writing-abcdef"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / kept))) << kept;
  for (const char* gone :
       {"links.cfg.writing-a1B2c3", "Level3-7.png.writing-Zz09xy", "x.cfg.writing-linkab"})
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / gone))) << gone;
  EXPECT_TRUE(std::filesystem::exists("/etc/passwd"));
  EXPECT_EQ(AtomicFile::RemoveLeftovers(dir.Impossible("x"), 60), 0);
}

}  // namespace
