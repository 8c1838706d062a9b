/*
 * Drives the settings store in memory, on real files, on damaged ones, under another connection's
 * lock and after a kill, and checks the values, the error lines and the files moved aside. Reads
 * can be answered from memory, so a test that asks what reached the disk first closes its store,
 * by reset() or the end of a scope, and opens a second one on the same path. Errors() counts over
 * the world's whole log, so stores opened in turn add to one count until the log is cleared.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "tests/KillPoints.h"

namespace {

TEST_F(PrefsTest, InMemoryStoreGivesDefaultsAndKeepsWhatIsWritten) {
  Prefs& prefs = world->Get<Prefs>();
  EXPECT_FALSE(prefs.persistent());
  EXPECT_EQ(prefs.path(), "");
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
  EXPECT_EQ(prefs.GetInt("Unlocked Levels", 1), 1);
  EXPECT_FALSE(prefs.HasKey("Coins"));

  prefs.SetInt("Coins", 250);
  prefs.SetInt("Coins", 300);
  prefs.SetInt("Sfx", 0);  // a stored 0 is not the same as no value
  EXPECT_EQ(prefs.GetInt("Coins", 7), 300);
  EXPECT_TRUE(prefs.HasKey("Sfx"));
  EXPECT_EQ(prefs.GetInt("Sfx", 1), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsTest, FileStoreCreatesItsFolderAndReadsEverythingBackAfterReopening) {
  const std::string nested = (dir / "user" / "data" / "prefs.db").string();
  {
    auto prefs = Open(nested);
    EXPECT_TRUE(prefs->persistent());
    EXPECT_EQ(prefs->path(), nested);
    EXPECT_EQ(prefs->GetInt("Unlocked Levels", 1), 1);
    prefs->SetInt("Unlocked Levels", 4);
    prefs->SetInt("Unlocked Levels", 7);
    prefs->SetInt("Max", INT_MAX);
    prefs->SetInt("Min", INT_MIN);
    prefs->SetInt("Zero", 0);
  }
  auto prefs = Open(nested);
  EXPECT_TRUE(prefs->persistent());
  EXPECT_EQ(prefs->GetInt("Unlocked Levels", 1), 7);
  EXPECT_EQ(prefs->GetInt("Max"), INT_MAX);
  EXPECT_EQ(prefs->GetInt("Min"), INT_MIN);
  EXPECT_EQ(prefs->GetInt("Zero", 5), 0);
  EXPECT_FALSE(prefs->HasKey("Coins"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsTest, ValueSurvivesAProcessKilledRightAfterSetIntReturns) {
  // The store is opened after the fork, since an SQLite connection must not be carried into a
  // child. Die() skips its destructor, so the file holds only what SetInt had committed before it
  // returned: for Coins the last of twenty writes, 20 * 10 = 200.
  RunThenDie([&] {
    World childWorld;
    childWorld.log.echo = false;
    Prefs prefs(childWorld, file);
    for (int i = 1; i <= 20; ++i) prefs.SetInt("Coins", i * 10);
    prefs.SetInt("Whale", 2);
    Die();
  });

  auto prefs = Open(file);
  EXPECT_EQ(prefs->GetInt("Coins"), 200);
  EXPECT_EQ(prefs->GetInt("Whale"), 2);
  EXPECT_TRUE(Errors().empty());
}

// A kill at any instant of SetInts leaves the file with all of its values or none; the same
// values written one SetInt at a time can be cut in half (which the harness must be able to see).
TEST_F(PrefsTest, SeveralValuesAreCommittedTogetherOrNotAtAll) {
  using Values = std::vector<std::pair<std::string, int>>;
  // All three values differ between the sets, so a file cut between them matches neither: Coins
  // 800 with Unlocked Levels 3, for example.
  const Values before{{"Coins", 500}, {"Unlocked Levels", 3}, {"FirstTimeGamePlayAd", -1}},
      after{{"Coins", 800}, {"Unlocked Levels", 4}, {"FirstTimeGamePlayAd", 1}};
  const std::string copy = (dir / "after-kill.db").string();
  for (bool together : {true, false}) {
    SCOPED_TRACE(together ? "SetInts" : "one SetInt after another");
    // A -wal file left from the first round could be taken for part of the second round's new
    // database, so the companions go with the main file.
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file + end);
    KillPoints kills;
    auto prefs = Open(file);
    prefs->SetInts({before[0], before[1]});  // -1 stands for no value
    kills.Start(file);
    if (together)
      prefs->SetInts(after);
    else
      for (const auto& [key, value] : after) prefs->SetInt(key, value);
    for (const auto& [key, value] : after) EXPECT_EQ(prefs->GetInt(key), value);
    ASSERT_GT(kills.writes(), 1u);
    int halves = 0;
    // Both ends count: k = 0 is the file before any write and k = writes() the file after all of
    // them, so n writes give n + 1 states to check.
    for (size_t k = 0; k <= kills.writes(); ++k) {
      kills.Replay(k, copy);
      World next;
      next.log.echo = false;
      Prefs reopened(next, copy);
      auto holds = [&](const Values& values) {
        for (const auto& [key, value] : values)
          if (reopened.GetInt(key, -1) != value) return false;
        return true;
      };
      halves += !holds(before) && !holds(after);
      if (together) {
        EXPECT_TRUE(holds(before) || holds(after)) << "after write " << k;
      }
      // Without this check a store that never wrote the new values would pass, as each state would
      // still match the old ones.
      if (k == kills.writes()) {
        EXPECT_TRUE(holds(after));
      }
    }
    if (!together) {
      EXPECT_GT(halves, 0);
    }
    prefs.reset();
  }
  EXPECT_TRUE(Errors().empty());
}

// A commit that cannot be made stores none of its values; the run keeps all of them.
TEST_F(PrefsTest, ACommitThatFailsStoresNoneOfItsValuesAndKeepsThemAllForTheRun) {
  auto prefs = Open(file);
  prefs->SetInts({{"Coins", 500}, {"Whale Unlocked2", 0}});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The second connection takes the write lock and keeps it, so the store's next commit is refused
  // while its own connection stays open.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs->SetInts({{"Coins", 0}, {"Whale Unlocked2", 1}});
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // These come from memory: 0 and 1, while the file still holds 500 and 0, as the reopened store
  // shows.
  EXPECT_EQ(prefs->GetInt("Coins", -1), 0);
  EXPECT_EQ(prefs->GetInt("Whale Unlocked2", -1), 1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("cannot save \"Coins\", \"Whale Unlocked2\""), std::string::npos)
      << Errors()[0];
  prefs.reset();
  auto reopened = Open(file);
  EXPECT_EQ(reopened->GetInt("Coins", -1), 500);
  EXPECT_EQ(reopened->GetInt("Whale Unlocked2", -1), 0);
}

TEST_F(PrefsTest, TwoBadFilesInARowAreBothKept) {
  WriteFile(file, "not a database, first");
  Open(file).reset();
  WriteFile(file, "not a database, second");
  Open(file).reset();
  auto aside = MovedAside(file);
  ASSERT_EQ(aside.size(), 2u);
  // The second move must pick a name other than the first one's. The contents differ so that one
  // file kept twice would show, whatever order the folder lists them in.
  EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
  EXPECT_EQ(Errors().size(), 2u);
}

// An empty file is a valid empty database to SQLite: it becomes the store as it stands.
TEST_F(PrefsTest, ZeroLengthFileBecomesAnEmptyStoreWithoutComplaint) {
  WriteFile(file, "");
  {
    auto prefs = Open(file);
    EXPECT_TRUE(prefs->persistent());
    EXPECT_EQ(prefs->GetInt("Mfx", 0), 0);
    prefs->SetInt("Mfx", 1);
  }
  EXPECT_EQ(Open(file)->GetInt("Mfx"), 1);
  EXPECT_TRUE(MovedAside(file).empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsTest, RowsThatAreNotIntsAreSkippedAndHugeIntsClampedWithOneLine) {
  // An INTEGER column in SQLite keeps text, reals and blobs that do not convert to a whole number,
  // and a TEXT primary key may be NULL, so these rows can exist. The huge values are 2 to the 40th
  // and its negative, past a 32-bit int.
  RawExec(file,
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
          "INSERT INTO prefs VALUES ('Coins', 5), ('Text', 'abc'), ('Real', 2.5),"
          "  ('Blob', x'00'), ('Nothing', NULL), (NULL, 3),"
          "  ('Huge', 1099511627776), ('Tiny', -1099511627776);");
  {
    auto prefs = Open(file);
    EXPECT_EQ(prefs->GetInt("Coins"), 5);
    for (const char* key : {"Text", "Real", "Blob", "Nothing"}) EXPECT_FALSE(prefs->HasKey(key));
    EXPECT_EQ(prefs->GetInt("Huge"), INT_MAX);
    EXPECT_EQ(prefs->GetInt("Tiny"), INT_MIN);
    prefs->SetInt("Text", 3);  // a good write replaces the bad row
  }
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Text\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"Huge\""), std::string::npos) << errors[0];
  EXPECT_TRUE(MovedAside(file).empty());

  world->log.Clear();
  auto prefs = Open(file);
  EXPECT_EQ(prefs->GetInt("Text"), 3);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].find("\"Text\""), std::string::npos) << Errors()[0];
}

// A hand-edited file may hold keys made to move a terminal's cursor or fake a line of the log.
TEST_F(PrefsTest, AKeyReadFromTheFileReachesTheLogEscaped) {
  RawExec(file,
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER);"
          "INSERT INTO prefs VALUES (char(27) || '[2J' || char(10) || 'error: fake', 'text');");
  Open(file).reset();
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // The doubled backslashes look for the visible characters of the two escapes in the line, not
  // for the control characters themselves.
  EXPECT_NE(errors[0].find("\"\\x1b[2J\\nerror: fake\""), std::string::npos) << errors[0];
}

TEST_F(PrefsTest, KeysAreStoredLiterallyWhateverTheyContain) {
  // Quotes and SQL would break a statement with the key pasted in, percent signs a printf format.
  // The length 10 keeps the zero byte and what follows it; a key cut there would be stored as
  // "nul", which the HasKey below rules out.
  const std::vector<std::string> keys = {
      "Whale Unlocked1",
      "Whale Unlocked1'",
      "x'); DROP TABLE prefs; --",
      "\" OR 1=1 --",
      "%s%n?1:key",
      "",
      std::string("nul\0inside", 10),
      "Ünïcødé 鲸",
  };
  {
    auto prefs = Open(file);
    for (size_t i = 0; i < keys.size(); ++i) prefs->SetInt(keys[i], static_cast<int>(i) + 100);
  }
  auto prefs = Open(file);
  for (size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(prefs->GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key #" << i;
  EXPECT_FALSE(prefs->HasKey("nul"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsTest, FailedWriteKeepsTheValueInMemoryAndLogsOnce) {
  auto prefs = Open(file);
  prefs->SetInt("Coins", 10);
  RawExec(file, "DROP TABLE prefs;");  // the file goes bad under the running game
  prefs->SetInt("Coins", 20);
  prefs->SetInt("Coins", 30);
  prefs->SetInt("Whale", 1);
  EXPECT_EQ(prefs->GetInt("Coins"), 30);
  EXPECT_EQ(prefs->GetInt("Whale"), 1);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsTest, NoFileCanBeMadeSoTheRunKeepsSettingsInMemory) {
  // A plain file where a folder is needed stops the store even when the tests run as root, whom
  // permissions would not stop.
  WriteFile(dir / "plain", "a file where a folder should be");
  const std::string path = (dir / "plain" / "prefs.db").string();
  auto prefs = Open(path);
  EXPECT_FALSE(prefs->persistent());
  EXPECT_EQ(prefs->path(), path);
  prefs->SetInt("Coins", 12);
  EXPECT_EQ(prefs->GetInt("Coins"), 12);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(ReadFile(dir / "plain"), "a file where a folder should be");
}

// A file held by another process is healthy: it must not be moved aside.
TEST_F(PrefsTest, FileLockedByAnotherProcessIsLeftAlone) {
  { Open(file)->SetInt("Coins", 77); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode shuts
  // readers out too, so the store cannot even load its values.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);

  auto prefs = Open(file);
  EXPECT_FALSE(prefs->persistent());
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(MovedAside(file).empty());
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  prefs.reset();

  EXPECT_EQ(Open(file)->GetInt("Coins"), 77);
}

}  // namespace
