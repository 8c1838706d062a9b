// Tests of the stored settings on real files in a folder of their own: helpers that make files
// as other programs (or a killed game) would leave them, and that open the store in a child
// process, as an ordinary user where the tests run as root (whom no file permission stops).
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "tests/InChild.h"
#include "tests/TempFolder.h"

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `sql` on the file through a connection of its own, as another program would.
inline void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Ends the process at once by SIGKILL, as a game killed mid-run ends: no destructor runs.
[[noreturn]] inline void Die() {
  kill(getpid(), SIGKILL);
  _exit(0);  // not reached
}

// Runs `work` in a child process; `work` ends by calling Die() while what it opened is still
// open.
inline void RunThenDie(const std::function<void()>& work) {
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    work();
    _exit(0);  // a `work` that forgot to Die(): the check below fails
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// The user a child opens the store as when the store must not be able to write: "nobody" when
// the tests run as root, the tester otherwise.
inline uid_t Runner() {
  return geteuid() == 0 ? 65534 : geteuid();
}
inline void GiveToRunner(const fs::path& path) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), Runner(), Runner()), 0);
  }
}

// What a store opened in a child process saw and did.
struct ChildView {
  bool persistent = false;
  int coins = 0;            // "Coins" (default -1) right after opening
  int coinsAfterWrite = 0;  // after storing 5
  std::vector<std::string> errors;
};

// Opens the store on `path` in a child process (as Runner() when `unprivileged`), stores
// "Coins" = 5 and reports.
inline ChildView OpenInChild(const std::string& path, bool unprivileged) {
  ChildView view;
  const std::string text = InChild([&] {
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(Runner()) != 0 || setuid(Runner()) != 0))
      _exit(3);
    std::ostringstream out;
    World world;
    world.log.echo = false;
    {
      Prefs prefs(world, path);
      out << prefs.persistent() << "\n" << prefs.GetInt("Coins", -1) << "\n";
      prefs.SetInt("Coins", 5);
      out << prefs.GetInt("Coins", -1) << "\n";
    }
    for (const Log::Line& l : world.log.lines())
      if (l.level == Log::Level::Error) out << l.text << "\n";
    return out.str();
  });
  std::istringstream in(text);
  std::string line;
  if (std::getline(in, line)) view.persistent = line == "1";
  if (std::getline(in, line)) view.coins = std::stoi(line);
  if (std::getline(in, line)) view.coinsAfterWrite = std::stoi(line);
  while (std::getline(in, line)) view.errors.push_back(line);
  return view;
}

struct PrefsTest : ::testing::Test {
  std::unique_ptr<World> world = std::make_unique<World>();
  TempFolder folder{"prefs"};
  fs::path dir = folder.path();
  std::string file = folder / "prefs.db";

  void SetUp() override { world->log.echo = false; }
  // The store closes its file before the folder goes.
  void TearDown() override { world.reset(); }

  std::unique_ptr<Prefs> Open(const std::string& path) {
    return std::make_unique<Prefs>(*world, path);
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const Log::Line& l : world->log.lines())
      if (l.level == Log::Level::Error) out.push_back(l.text);
    return out;
  }
  // The bad files moved aside from `path`, without their companions.
  std::vector<fs::path> MovedAside(const std::string& path) const {
    std::vector<fs::path> out;
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm") &&
          !name.ends_with("-journal"))
        out.push_back(entry.path());
    }
    return out;
  }
  // A real settings file of 500 rows ("Coins" = 42 among them), several pages long.
  void MakeFullDatabase() {
    RawExec(file,
            "PRAGMA journal_mode=DELETE;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 500)"
            "  INSERT INTO prefs SELECT 'key number ' || x, x FROM n;"
            "INSERT INTO prefs VALUES ('Coins', 42);");
  }
  // Overwrites `count` pages of the file from page `first` on (pages of 4096 bytes, from 1).
  void Scribble(int first, int count) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096L * (first - 1));
    for (int i = 0; i < count * 512; ++i) f << "garbage!";
  }
};
