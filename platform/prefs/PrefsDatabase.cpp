#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>

namespace {

// Long enough to ride out another connection's checkpoint, short enough not to freeze a frame
// for long when another process holds the file.
constexpr int kBusyTimeoutMs = 250;
// How many names of a foreign database's tables the log line shows.
constexpr size_t kNamesShown = 5;

// Trouble that lies outside the file: moving a good file aside for these would lose progress.
// I/O errors count here too, because a passing disk hiccup is no proof that the file is bad.
PrefsDatabase::Fault FaultOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_READONLY:  // we may not write there, which says nothing of what the file holds
      return PrefsDatabase::Fault::Elsewhere;
    default:
      return PrefsDatabase::Fault::File;
  }
}

std::string Message(sqlite3* db, int code) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

void Fail(sqlite3* db, int code, const std::string& what, PrefsDatabase::Error& error) {
  error = {what + ": " + Message(db, code), FaultOf(code)};
}

// A connection or a statement, closed or finalised on every way out (nothing when it never
// opened).
template <typename T, int (*Release)(T*)>
struct Owned {
  T* p = nullptr;
  Owned() = default;
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { Release(p); }
};
using Connection = Owned<sqlite3, sqlite3_close>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column))
              : std::string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Runs `sql` and hands each row to `row`; false with `error` filled when a step fails.
template <typename Row>
bool Query(sqlite3* db, const char* sql, const std::string& what, PrefsDatabase::Error& error,
           Row row) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s.p, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(s.p)) == SQLITE_ROW) row(s.p);
  if (rc != SQLITE_DONE) Fail(db, rc, what, error);
  return rc == SQLITE_DONE;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = Message(db, rc);
  return rc == SQLITE_OK;
}

// The type affinity SQLite gives a column of this declared type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
Affinity AffinityOf(const std::string& declared) {
  const std::string t = Lower(declared);
  auto has = [&](const char* part) { return t.find(part) != std::string::npos; };
  if (has("int")) return Affinity::Integer;
  if (has("char") || has("clob") || has("text")) return Affinity::Text;
  if (has("blob") || t.empty()) return Affinity::Blob;
  if (has("real") || has("floa") || has("doub")) return Affinity::Real;
  return Affinity::Numeric;
}

// Whether a table called prefs holds text keys as its one primary key and keeps the ints written
// to `value` as ints, and takes a row of just those two. Any other shape would lose every write:
// a TEXT value turns them into text, an INTEGER PRIMARY KEY refuses text keys.
bool CheckShape(sqlite3* db, PrefsDatabase::Error& error) {
  bool keyGood = false, valueGood = false;
  int primaryColumns = 0;
  std::string wrong;
  auto note = [&](const std::string& what) {
    if (wrong.empty()) wrong = what;
  };
  bool read = Query(
      db,
      "SELECT name, type, \"notnull\", dflt_value IS NOT NULL, pk FROM pragma_table_info('prefs')",
      "its settings table cannot be read", error, [&](sqlite3_stmt* s) {
        const std::string name = Lower(ColumnText(s, 0));
        const std::string type = ColumnText(s, 1);
        const Affinity affinity = AffinityOf(type);
        const bool required = sqlite3_column_int(s, 2) != 0 && sqlite3_column_int(s, 3) == 0;
        const bool primary = sqlite3_column_int(s, 4) != 0;
        primaryColumns += primary;
        if (name == "key") {
          keyGood = primary && (affinity == Affinity::Text || affinity == Affinity::Blob);
          if (!keyGood) note(primary ? "its key is " + type : "its key is not the primary key");
        } else if (name == "value") {
          valueGood = affinity == Affinity::Integer || affinity == Affinity::Numeric ||
                      affinity == Affinity::Blob;
          if (!valueGood) note("its value is " + type);
        } else if (required) {
          note("it needs a value for " + ColumnText(s, 0));
        }
      });
  if (!read) return false;
  if (!keyGood) note("it has no key column");
  if (!valueGood) note("it has no value column");
  if (primaryColumns > 1) note("its primary key spans several columns");
  if (wrong.empty()) return true;
  error = {"its settings table has another shape (" + wrong + ")", PrefsDatabase::Fault::File};
  return false;
}

bool ReadRows(sqlite3* db, PrefsDatabase::Contents& contents, PrefsDatabase::Error& error) {
  return Query(db, "SELECT key, value FROM prefs", "the settings table cannot be read", error,
               [&](sqlite3_stmt* s) {
                 bool nullKey = sqlite3_column_type(s, 0) == SQLITE_NULL;
                 std::string key = nullKey ? "(null)" : ColumnText(s, 0);
                 if (nullKey || sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
                   contents.skippedKeys.push_back(key);
                   return;
                 }
                 sqlite3_int64 value = sqlite3_column_int64(s, 1);
                 if (value < INT_MIN || value > INT_MAX) {
                   contents.clampedKeys.push_back(key);
                   value = value < INT_MIN ? INT_MIN : INT_MAX;
                 }
                 contents.values[key] = static_cast<int>(value);
               });
}

// "file:" URI of `path` that opens it as a file nobody changes, every byte that could start an
// option or an escape written as %HH.
std::string ImmutableUri(const std::string& path) {
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?immutable=1";
}

// Why a read-only pass stopped short of judging the file.
enum class Stop { Judged, HotJournal, NoLogIndex };

// One read-only pass over the file, `immutable` for a file whose log's index cannot be made.
bool ReadOnce(const std::string& path, bool immutable, PrefsDatabase::Contents& contents,
              PrefsDatabase::Error& error, Stop& stop) {
  using Fault = PrefsDatabase::Fault;
  contents = {};
  stop = Stop::Judged;
  Connection c;
  // A plain path is always a file name, never options; the one URI is built here.
  int rc = immutable ? sqlite3_open_v2(ImmutableUri(path).c_str(), &c.p,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                     : sqlite3_open_v2(path.c_str(), &c.p, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    Fail(c.p, rc, "it cannot be opened", error);
    return false;
  }
  sqlite3_busy_timeout(c.p, kBusyTimeoutMs);
  sqlite3_extended_result_codes(c.p, 1);

  // The schema first: a database of something else is not ours to check, let alone to change.
  bool hasPrefs = false;
  std::vector<std::string> others;
  if (!Query(c.p, "SELECT type, name FROM sqlite_master", "it cannot be read", error,
             [&](sqlite3_stmt* s) {
               const std::string name = ColumnText(s, 1);
               if (ColumnText(s, 0) == "table" && Lower(name) == "prefs")
                 hasPrefs = true;
               else if (Lower(name).rfind("sqlite_", 0) != 0)
                 others.push_back(name);
             })) {
    const int code = sqlite3_extended_errcode(c.p);
    // The log's index cannot be made in a read-only folder or file system, nor on a full disk
    // (the file itself was opened, so a file that cannot be opened is its index).
    const bool noIndex = code == SQLITE_READONLY_DIRECTORY || code == SQLITE_CANTOPEN ||
                         code == SQLITE_IOERR_SHMOPEN || code == SQLITE_IOERR_SHMSIZE ||
                         code == SQLITE_IOERR_SHMMAP;
    stop = code == SQLITE_READONLY_ROLLBACK ? Stop::HotJournal
           : noIndex                        ? Stop::NoLogIndex
                                            : Stop::Judged;
    return false;
  }
  if (!hasPrefs && !others.empty()) {
    std::string names;
    for (size_t i = 0; i < others.size() && i < kNamesShown; ++i)
      names += (i ? ", " : "") + others[i];
    if (others.size() > kNamesShown) names += ", ...";
    error = {"it is a database of something else (it holds " + names + ")", Fault::NotOurs};
    return false;
  }

  // The full check, not the quick one: only it sees an index that disagrees with its table, and
  // through such an index a write to one key lands on another.
  std::string check;
  if (!Query(c.p, "PRAGMA integrity_check(1)", "it cannot be read", error,
             [&](sqlite3_stmt* s) { check = ColumnText(s, 0); }))
    return false;
  if (check != "ok") {
    // The check reports one problem per line; the log wants one line.
    for (char& ch : check)
      if (ch == '\n') ch = ' ';
    error = {"it failed its integrity check: " + check, Fault::File};
    return false;
  }
  return !hasPrefs || (CheckShape(c.p, error) && ReadRows(c.p, contents, error));
}

}  // namespace

bool PrefsDatabase::Read(const std::string& path, Contents& contents, Error& error) {
  Stop stop = Stop::Judged;
  if (ReadOnce(path, false, contents, error, stop)) return true;
  if (stop == Stop::NoLogIndex) {
    // SQLite cannot read a WAL file where it cannot make the log's index beside it. With no log,
    // everything is in the file itself, and no writer can use the folder either.
    std::error_code ec;
    if (std::filesystem::file_size(path + "-wal", ec) > 0 && !ec) return false;
    return ReadOnce(path, true, contents, error, stop);
  }
  if (stop != Stop::HotJournal) return false;
  // A write cut short in rollback-journal mode: the journal holds the pages as they were at the
  // last commit, and SQLite's own recovery writes them back. It needs a connection that may
  // write; once it has run, the file is read and judged like any other.
  Connection c;
  int rc = sqlite3_open_v2(path.c_str(), &c.p, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(c.p, kBusyTimeoutMs);
    rc = sqlite3_exec(c.p, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    error = {"its journal of an unfinished write cannot be rolled back: " + Message(c.p, rc),
             Fault::Elsewhere};
    return false;
  }
  return ReadOnce(path, false, contents, error, stop);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenForWriting(const std::string& path,
                                                             std::string& error) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));  // closes on every early return
  if (rc != SQLITE_OK) {
    error = Message(raw, rc);
    return nullptr;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // SQLite falls back to reading only when the file is write-protected.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    error = "the file is read-only";
    return nullptr;
  }

  // In WAL, NORMAL already keeps every commit through a killed process (only an OS crash or
  // power loss can drop the last ones); a rollback journal gets a full sync, since there NORMAL
  // can leave a corrupt file after a power loss.
  std::string mode;
  Error journalError;
  if (!Query(raw, "PRAGMA journal_mode=WAL", "its journal cannot be set up", journalError,
             [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); })) {
    error = journalError.text;
    return nullptr;
  }
  const char* sync = mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  if (!Exec(raw, sync, error) ||
      !Exec(raw, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER)", error))
    return nullptr;
  rc = sqlite3_prepare_v3(raw,
                          "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &db->upsert_, nullptr);
  if (rc != SQLITE_OK) {
    error = Message(raw, rc);
    return nullptr;
  }

  // A write that is taken back at once: a folder that refuses the journal, a full disk or a
  // table that refuses the row shows up now, not at the player's first coin. The whole
  // transaction is rolled back, not a savepoint: after a savepoint's rollback SQLite 3.40 can
  // refuse the next write as "malformed" on a file whose header holds a stale page count.
  if (!Exec(raw, "BEGIN IMMEDIATE", error)) return nullptr;
  std::string writeError;
  bool wrote = db->Upsert("", 0, writeError);
  std::string undoError;
  bool undone = Exec(raw, "ROLLBACK", undoError);
  if (!wrote || !undone) {
    error = wrote ? undoError : writeError;
    return nullptr;
  }
  return db;
}

PrefsDatabase::~PrefsDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

bool PrefsDatabase::Write(const std::vector<std::pair<std::string, int>>& values,
                          std::string& error) {
  if (values.size() == 1) return Upsert(values[0].first, values[0].second, error);
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  bool written = true;
  for (const auto& [key, value] : values)
    if (!(written = Upsert(key, value, error))) break;
  if (written && Exec(db_, "COMMIT", error)) return true;
  // A failed COMMIT may leave the transaction open (a busy file) or have rolled it back already.
  std::string ignored;
  if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", ignored);
  return false;
}

bool PrefsDatabase::Upsert(const std::string& key, int value, std::string& error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);  // the key was bound without a copy
  return rc == SQLITE_DONE;
}
