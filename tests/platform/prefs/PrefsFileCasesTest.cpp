// Every kind of file the store may find at its path, and what becomes of it: moved aside with
// everything beside it, read but never written, or left exactly as it is.
#include <map>
#include <string>
#include <vector>

#include "PrefsFixture.h"

namespace {

// The folder's files, each with its size and a hash of its bytes. Left out: the -shm index,
// which SQLite rebuilds from the log at will, and an empty log, which holds nothing; a reader
// may make either.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_fifo()) {
      out[name] = "FIFO";  // reading it would wait for a writer
      continue;
    }
    const bool folder = entry.is_directory();
    const std::string bytes = folder ? ReadFile(entry.path() / "keep.txt") : ReadFile(entry.path());
    if (name.ends_with("-shm") || (name.ends_with("-wal") && bytes.empty())) continue;
    out[name] = std::string(folder ? "folder, " : "") + std::to_string(bytes.size()) +
                " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
  }
  return out;
}

enum class Then {
  MovedAside,  // with its companions, and a fresh store starts from defaults in its place
  ReadOnly,    // its settings are played from, changes stay in memory, the disk is untouched
  LeftAlone,   // not read, not changed: settings in memory for this run
};

struct Case {
  const char* name;
  Then then;
  const char* says;   // in the one error line
  bool unprivileged;  // opened as an ordinary user, so that file permissions hold
  std::function<void(PrefsTest&)> make;
};

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  return bytes;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"garbage bytes", Then::MovedAside, "not a database", false,
       [](PrefsTest& t) { WriteFile(t.file, Garbage()); }},
      {"truncated database", Then::MovedAside, "moved it to", false,
       [](PrefsTest& t) {
         t.MakeFullDatabase();
         fs::resize_file(t.file, 6000);
       }},
      {"page scribbled over (fails the integrity check)", Then::MovedAside, "integrity check",
       false,
       [](PrefsTest& t) {
         t.MakeFullDatabase();
         t.Scribble(5, 1);
       }},
      // The key changed in the table but not in its index: the quick check passes such a file,
      // and a write to "Coins" would then land on the row of another key.
      {"index that disagrees with its table", Then::MovedAside, "integrity check", false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
                 "INSERT INTO prefs VALUES ('Coins', 42);");
         std::string bytes = ReadFile(t.file);
         const size_t row = bytes.find("Coins", 4096);  // page 2 holds the table, page 3 the index
         ASSERT_LT(row, 8192u);
         bytes[row + 1] = 'U';
         WriteFile(t.file, bytes);
       }},
      {"folder in place of the file", Then::MovedAside, "a folder is in its place", false,
       [](PrefsTest& t) {
         fs::create_directory(t.file);
         WriteFile(fs::path(t.file) / "keep.txt", "keep me");
       }},
      // Opening a FIFO waits for a writer that never comes: start-up would hang before a window.
      {"FIFO in place of the file", Then::MovedAside,
       "a FIFO, a device or a socket is in its place", false,
       [](PrefsTest& t) { ASSERT_EQ(mkfifo(t.file.c_str(), 0600), 0); }},
      {"FIFO in place of its log", Then::MovedAside, "is in the place of its -wal file", false,
       [](PrefsTest& t) {
         t.Open(t.file)->SetInt("Coins", 42);
         ASSERT_EQ(mkfifo((t.file + "-wal").c_str(), 0600), 0);
       }},
      {"text values", Then::MovedAside, "another shape (its value is TEXT)", false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                 "INSERT INTO prefs VALUES ('Coins', 42);");
       }},
      {"text values, strict table", Then::MovedAside, "another shape (its value is TEXT)", false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT) STRICT;"
                 "INSERT INTO prefs VALUES ('Coins', '42');");
       }},
      {"numeric keys", Then::MovedAside, "another shape (its key is INTEGER)", false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value INTEGER);"
                 "INSERT INTO prefs VALUES (1, 42);");
       }},
      {"a column every row needs", Then::MovedAside, "another shape (it needs a value for owner)",
       false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER, owner TEXT NOT NULL);");
       }},
      // A game killed after its last commits: they are in the -wal, not yet in the file.
      {"damaged file whose last commits are in its -wal", Then::MovedAside, "moved it to", false,
       [](PrefsTest& t) {
         t.MakeFullDatabase();
         RunThenDie([&] {
           World w;
           w.log.echo = false;
           Prefs prefs(w, t.file);
           prefs.SetInt("Coins", 43);
           Die();
         });
         ASSERT_GT(fs::file_size(t.file + "-wal"), 0u);
         t.Scribble(3, 3);
       }},
      // SQLite leaves a journal that was never synced with a zeroed header: not replayed.
      {"garbage beside a leftover -journal", Then::MovedAside, "not a database", false,
       [](PrefsTest& t) {
         WriteFile(t.file, Garbage());
         WriteFile(t.file + "-journal", std::string(28, '\0') + "pages of a write never synced");
       }},
      {"database of another program", Then::LeftAlone,
       "database of something else (it holds accounts, by_name, totals)", false,
       [](PrefsTest& t) {
         RawExec(t.file,
                 "PRAGMA journal_mode=DELETE;"
                 "CREATE TABLE accounts (name TEXT, coins INTEGER);"
                 "CREATE INDEX by_name ON accounts (name);"
                 "CREATE VIEW totals AS SELECT sum(coins) FROM accounts;"
                 "INSERT INTO accounts VALUES ('Coins', 42);");
       }},
      {"read-only file", Then::ReadOnly, "cannot be written (the file is read-only)", true,
       [](PrefsTest& t) {
         t.Open(t.file)->SetInt("Coins", 42);
         fs::permissions(t.file,
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         GiveToRunner(t.dir);
       }},
      {"healthy file in a read-only folder", Then::ReadOnly, "cannot be written", true,
       [](PrefsTest& t) {
         t.Open(t.file)->SetInt("Coins", 42);
         GiveToRunner(t.file);
         fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
       }},
  };
  return cases;
}

TEST_F(PrefsTest, EachKindOfFileIsMovedAsideReadOrLeftAloneWithOneLine) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
    fs::create_directory(dir);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    world->log.Clear();
    c.make(*this);
    ASSERT_TRUE(Errors().empty()) << Errors()[0];
    const auto before = Snapshot(dir);

    const ChildView view = OpenInChild(file, c.unprivileged);
    ASSERT_EQ(view.errors.size(), 1u);
    const std::string& line = view.errors[0];
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_EQ(view.coinsAfterWrite, 5);  // kept for the run, wherever it went
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);

    if (c.then != Then::MovedAside) {
      EXPECT_FALSE(view.persistent);
      EXPECT_EQ(view.coins, c.then == Then::ReadOnly ? 42 : -1);
      EXPECT_EQ(Snapshot(dir), before);
      continue;
    }
    EXPECT_TRUE(view.persistent);
    EXPECT_EQ(view.coins, -1);
    auto aside = MovedAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
    // Everything that was there is there still, byte for byte, under the new name.
    const auto after = Snapshot(dir);
    const std::string oldName = fs::path(file).filename().string();
    const std::string newName = aside[0].filename().string();
    for (const auto& [name, bytes] : before) {
      auto moved = after.find(newName + name.substr(oldName.size()));
      ASSERT_NE(moved, after.end()) << name << " was lost";
      EXPECT_TRUE(moved->second == bytes) << name << " changed";
    }
    auto reopened = Open(file);
    EXPECT_EQ(reopened->GetInt("Coins"), 5);
    EXPECT_TRUE(Errors().empty());
  }
}

// A page count in the header that SQLite ignores on reading (it is marked stale) must not stop
// the writes either: the write check on opening once left such a file refusing every write.
TEST_F(PrefsTest, AFileWithAStalePageCountInItsHeaderTakesWrites) {
  RawExec(file,
          "PRAGMA page_size=512; PRAGMA journal_mode=WAL;"
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
          "INSERT INTO prefs VALUES ('Coins', 7);");
  // The change counter (24) differs from the counter the page count (28) was valid for (92).
  std::string bytes = ReadFile(file);
  bytes.replace(24, 8, std::string("\0\0\0\x55nlo\x03", 8));
  bytes.replace(92, 4, std::string("\0\0\0\x02", 4));
  WriteFile(file, bytes);
  {
    auto prefs = Open(file);
    EXPECT_EQ(prefs->GetInt("Coins"), 7);
    prefs->SetInt("Coins", 12345);
  }
  EXPECT_EQ(Open(file)->GetInt("Coins"), 12345);
  EXPECT_TRUE(MovedAside(file).empty());
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

// The journal of a write cut short in rollback mode is replayed, as SQLite's recovery does: the
// file is sound and keeps its last committed values.
TEST_F(PrefsTest, AWriteCutShortInRollbackModeIsRolledBackAndTheFileKept) {
  MakeFullDatabase();
  RunThenDie([&] {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A small cache spills the changed pages into the file before the commit.
    sqlite3_exec(db,
                 "PRAGMA cache_size=2; BEGIN;"
                 "UPDATE prefs SET value = value + 1000;",
                 nullptr, nullptr, nullptr);
    Die();
  });
  ASSERT_TRUE(fs::exists(file + "-journal"));

  auto prefs = Open(file);
  EXPECT_TRUE(prefs->persistent());
  EXPECT_EQ(prefs->GetInt("Coins"), 42);
  EXPECT_EQ(prefs->GetInt("key number 7"), 7);
  EXPECT_TRUE(MovedAside(file).empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
