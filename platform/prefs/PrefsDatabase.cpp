#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>

namespace {

// Long enough to ride out another connection's checkpoint, short enough not to freeze a frame
// for long when another process holds the file.
constexpr int kBusyTimeoutMs = 250;

// Trouble that lies outside the file: moving a good file aside for these would lose progress.
// I/O errors count here too, because a passing disk hiccup is no proof that the file is bad.
bool FileAtFault(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
      return false;
    default:
      return true;
  }
}

void Fail(sqlite3* db, int code, const std::string& what, PrefsDatabase::Error& error) {
  error.text = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  error.fileAtFault = FileAtFault(code);
}

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column))
              : std::string();
}

// The first column of the first row of `sql` into `out`; false with `error` filled.
bool QueryText(sqlite3* db, const char* sql, const std::string& what, std::string& out,
               PrefsDatabase::Error& error) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Fail(db, rc, what, error);
    return false;
  }
  out = rc == SQLITE_ROW ? ColumnText(s.stmt, 0) : std::string();
  return true;
}

bool Exec(sqlite3* db, const char* sql, const std::string& what, PrefsDatabase::Error& error) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc, what, error);
  return rc == SQLITE_OK;
}

bool ReadRows(sqlite3* db, PrefsDatabase::Contents& contents, PrefsDatabase::Error& error) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s.stmt, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
      bool nullKey = sqlite3_column_type(s.stmt, 0) == SQLITE_NULL;
      std::string key = nullKey ? "(null)" : ColumnText(s.stmt, 0);
      if (nullKey || sqlite3_column_type(s.stmt, 1) != SQLITE_INTEGER) {
        contents.skippedKeys.push_back(key);
        continue;
      }
      sqlite3_int64 value = sqlite3_column_int64(s.stmt, 1);
      if (value < INT_MIN || value > INT_MAX) {
        contents.clampedKeys.push_back(key);
        value = value < INT_MIN ? INT_MIN : INT_MAX;
      }
      contents.values[key] = static_cast<int>(value);
    }
  }
  if (rc != SQLITE_DONE) Fail(db, rc, "the settings table cannot be read", error);
  return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, Contents& contents,
                                                   Error& error) {
  contents = {};
  sqlite3* raw = nullptr;
  // No SQLITE_OPEN_URI: a path is always a file name, never options.
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));  // closes on every early return
  if (rc != SQLITE_OK) {
    Fail(raw, rc, "it cannot be opened", error);
    return nullptr;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  if (sqlite3_db_readonly(raw, "main") == 1) {
    error = {"it cannot be written", true};
    return nullptr;
  }

  std::string check;
  if (!QueryText(raw, "PRAGMA quick_check(1)", "it cannot be read", check, error)) return nullptr;
  if (check != "ok") {
    // The check reports one problem per line; the log wants one line.
    for (char& c : check)
      if (c == '\n') c = ' ';
    error = {"it failed its integrity check: " + check, true};
    return nullptr;
  }

  std::string mode;
  if (!QueryText(raw, "PRAGMA journal_mode=WAL", "its journal cannot be set up", mode, error))
    return nullptr;
  // In WAL, NORMAL already keeps every commit through a killed process (only an OS crash or
  // power loss can drop the last ones); a rollback journal gets a full sync, since there NORMAL
  // can leave a corrupt file after a power loss.
  const char* sync = mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  if (!Exec(raw, sync, "its journal cannot be set up", error) ||
      !Exec(raw, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER)",
            "the settings table cannot be made", error) ||
      !ReadRows(raw, contents, error))
    return nullptr;

  rc = sqlite3_prepare_v3(raw,
                          "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &db->upsert_, nullptr);
  if (rc != SQLITE_OK) {
    Fail(raw, rc, "the settings table has the wrong shape", error);
    return nullptr;
  }
  return db;
}

PrefsDatabase::~PrefsDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

bool PrefsDatabase::Write(const std::string& key, int value, std::string& error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);  // the key was bound without a copy
  return rc == SQLITE_DONE;
}
