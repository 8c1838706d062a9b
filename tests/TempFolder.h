// A folder of a test's own under the test temp dir: made fresh and unique (tests of one binary
// run side by side under ctest, and so may two checkouts on one machine), removed afterwards
// whatever the test left in it or did to its permissions.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "whale") {
    std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
    EXPECT_FALSE(path_.empty()) << "cannot make a folder like " << pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  // A path inside the folder.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // A path that cannot exist, for a test's failure paths: `name` below a regular file of the
  // folder, which no one (root included) can make, read or write.
  std::string Impossible(const std::string& name) const {
    const std::filesystem::path file = path_ / "a-file";
    if (!std::filesystem::exists(file)) std::ofstream(file) << "not a folder\n";
    return (file / name).string();
  }

 private:
  std::filesystem::path path_;
};
