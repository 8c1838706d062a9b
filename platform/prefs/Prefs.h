// Stored settings: the game's persistent key/value store of 32-bit ints (coins, unlocked
// levels, bought whales, the sound and music switches, a few counters).
//
// What it promises:
// - Reads are answered from a copy in memory, loaded when the store opens; a key that was never
//   written reads as the default the caller names (0 when it names none).
// - Every SetInt is committed to the SQLite file before it returns, so the value survives the
//   process being killed right afterwards (WAL journal with synchronous=NORMAL: only an OS crash
//   or power loss can lose the last writes; where WAL is unavailable, a rollback journal with
//   synchronous=FULL). SetInts commits several values in one transaction: values that must agree
//   (a reward and the unlock it pays for) are never stored one without the other.
// - The file is judged before anything opens it for writing, and that judging never changes it
//   or its -wal, -shm and -journal companions, nor waits on them (a journal of a write cut short in
//   rollback mode is rolled back first, as SQLite's recovery does).
// - A file that is not a database, fails its integrity check, cannot be opened, or holds a
//   settings table of another shape (text values, a numeric key: anything that would lose the
//   writes), a folder, a FIFO or a device in its place or in a companion's too (nothing opens
//   those: a FIFO would hold the start-up for good), is renamed aside to "<name>.corrupt-<unix
//   time>" together with its companions, one error line says so and where it went, and the store
//   starts from defaults on a fresh file at the same path. An empty file is a valid empty store and
//   is kept.
// - Left exactly as it is, with one error line: a database of something else (other tables, no
//   settings table), a file that another process holds locked or that the disk cannot serve
//   right now (I/O error, disk full).
// - A sound file that can be read but not written (read-only, in a read-only folder) is loaded:
//   the run plays from its settings and keeps changes in memory, and one error line says so.
//   Whenever no usable file results, the run keeps its settings in memory and says so in that
//   same one line. Nothing bad on disk ever crashes the game or is deleted.
// - Rows whose value is not an integer are skipped; integers outside the int range are clamped
//   to it (a hand-edited huge coin balance stays huge); one error line lists both.
// - A write that fails keeps the new value in memory for the rest of the run and logs once
//   until a write succeeds again.
// Keys are any byte strings, always bound as SQL parameters. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Subsystem.h"

class Log;
class PrefsDatabase;
class World;

class Prefs : public Subsystem {
 public:
  // A store that lives in memory only (what world.Get<Prefs>() makes when the app installed
  // none).
  explicit Prefs(World& world);
  // Opens the settings file at `path`, creating it and its parent folders when missing; bad
  // files are handled as the header says. An empty path gives an in-memory store.
  Prefs(World& world, const std::string& path);
  ~Prefs() override;
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The stored value of `key`, or `defaultValue` when it was never written. No disk access.
  int GetInt(const std::string& key, int defaultValue) const;
  int GetInt(const std::string& key) const { return GetInt(key, 0); }
  // Stores `value` under `key` and commits it to the file before returning.
  void SetInt(const std::string& key, int value);
  // Stores every value under its key in one commit before returning; reads see the new values
  // only once the commit is over, and then all of them (a commit that fails keeps them all in
  // memory for this run, as SetInt keeps a value it cannot save).
  void SetInts(const std::vector<std::pair<std::string, int>>& values);
  // True when `key` holds a value (for automation and tests; the game itself never asks).
  bool HasKey(const std::string& key) const;
  // Every key that holds a value, sorted (for automation and tests).
  std::vector<std::string> Keys() const;

  // The file asked for ("" for an in-memory store), even when the run fell back to memory.
  const std::string& path() const { return path_; }
  // True while values are being written to the file (a write check passed on opening).
  bool persistent() const { return database_ != nullptr; }

 private:
  void Open();
  // What is wrong when something other than a file is at the path or a companion's, or "".
  std::string NotAFile() const;
  // Renames the bad file (and its companions) aside; false with `error` when it cannot.
  bool MoveAside(std::string& aside, std::string& error) const;

  Log& log_;
  std::string path_;
  std::unique_ptr<PrefsDatabase> database_;
  std::unordered_map<std::string, int> values_;
  bool writeFailing_ = false;
};
