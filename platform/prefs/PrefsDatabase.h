// The SQLite settings file behind Prefs, in two steps: Read() checks and reads an existing file
// through a read-only connection, which never changes the file or its -wal, -shm and -journal
// companions (SQLite's read-write open deletes or replays them, so a bad file must be judged
// before one is made); OpenForWriting() then makes the connection that commits rows through a
// prepared upsert, several of them in one transaction when they must land together. It decides
// nothing about recovery; it reports what went wrong and whose fault it is.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class PrefsDatabase {
 public:
  enum class Fault {
    File,       // unusable as it stands: not a database, corrupt, unreadable, a settings table
                // of another shape
    NotOurs,    // a sound database of something else: other tables and no settings table
    Elsewhere,  // the trouble lies outside the file (locked by another process, I/O error, out of
                // memory): the file must be left alone
  };
  struct Error {
    std::string text;
    Fault fault = Fault::File;
  };
  // What the file held, and what could not be taken as it was.
  struct Contents {
    std::unordered_map<std::string, int> values;
    std::vector<std::string> skippedKeys;  // values that are not integers
    std::vector<std::string> clampedKeys;  // integers outside the int range
  };

  // Checks the existing file at `path` and reads every row into `contents`; an empty database
  // reads as no rows. False with `error` filled when the file cannot be used as it is.
  static bool Read(const std::string& path, Contents& contents, Error& error);
  // Opens the file at `path` for writing (creating it when missing), sets up the journal and the
  // table and tries a write that it takes back. nullptr with `error` filled when it cannot write.
  static std::unique_ptr<PrefsDatabase> OpenForWriting(const std::string& path, std::string& error);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Commits every value under its key in one transaction before returning: the file then holds
  // all of them or, when it returns false with `error` filled, none of them.
  bool Write(const std::vector<std::pair<std::string, int>>& values, std::string& error);

 private:
  explicit PrefsDatabase(sqlite3* db) : db_(db) {}
  // One row, inside whatever transaction is open (its own when none is).
  bool Upsert(const std::string& key, int value, std::string& error);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
};
