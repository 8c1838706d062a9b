// One open SQLite settings file, used by Prefs: checked and read once on open, then written
// one committed row at a time through a prepared upsert. It decides nothing about recovery; it
// reports what went wrong and whether the file itself is to blame.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class PrefsDatabase {
 public:
  struct Error {
    std::string text;
    // The file is unusable as it stands (not a database, corrupt, cannot be opened, wrong
    // table); false when the trouble lies elsewhere (locked by another process, disk full,
    // out of memory) and the file must be left alone.
    bool fileAtFault = false;
  };
  // What the file held, and what could not be taken as it was.
  struct Contents {
    std::unordered_map<std::string, int> values;
    std::vector<std::string> skippedKeys;  // values that are not integers
    std::vector<std::string> clampedKeys;  // integers outside the int range
  };

  // Opens (creating when missing) the file at `path`, checks it, sets up the journal and the
  // table and reads every row into `contents`. nullptr with `error` filled when it cannot.
  static std::unique_ptr<PrefsDatabase> Open(const std::string& path, Contents& contents,
                                             Error& error);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Commits `value` under `key` before returning; false with `error` filled when it could not.
  bool Write(const std::string& key, int value, std::string& error);

 private:
  explicit PrefsDatabase(sqlite3* db) : db_(db) {}

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
};
