// Every state a killed game can leave its settings file in. While a KillPoints lives, SQLite's
// default VFS is one that passes every call on to the system's and, once Start() has named the
// file, records in order each write and truncation that reaches the file or its -wal log. A
// process killed by SIGKILL stops between two such system calls, and what the kernel took before
// stays on disk; so Replay(k) rebuilds both files as they stood after the first k of them (the
// -shm index is left out: SQLite rebuilds it from the log), and a store opened on that copy
// reads what the game would read when started again after a kill at that instant.
//
// Make it before the store it watches and drop it after: open connections use its VFS.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class KillPoints {
 public:
  KillPoints() {
    system_ = sqlite3_vfs_find(nullptr);
    vfs_ = *system_;
    vfs_.zName = "kill-points";
    vfs_.pAppData = this;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.pNext = nullptr;
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
  }
  ~KillPoints() { sqlite3_vfs_unregister(&vfs_); }
  KillPoints(const KillPoints&) = delete;
  KillPoints& operator=(const KillPoints&) = delete;

  // Takes the file and its log as they are now and records every later write to them.
  void Start(const std::string& file) {
    file_ = std::filesystem::absolute(file).string();
    db_ = Contents(file_);
    wal_ = Contents(file_ + "-wal");
    ops_.clear();
  }
  // Writes and truncations recorded since Start().
  size_t writes() const { return ops_.size(); }

  // Writes `to` and its -wal as they stood after the first `k` recorded writes.
  void Replay(size_t k, const std::string& to) const {
    std::string db = db_, wal = wal_;
    for (size_t i = 0; i < k && i < ops_.size(); ++i) {
      std::string& bytes = ops_[i].wal ? wal : db;
      if (ops_[i].truncate) {
        bytes.resize(ops_[i].offset);
        continue;
      }
      const size_t end = ops_[i].offset + ops_[i].bytes.size();
      if (bytes.size() < end) bytes.resize(end, '\0');
      bytes.replace(ops_[i].offset, ops_[i].bytes.size(), ops_[i].bytes);
    }
    std::error_code ec;
    std::filesystem::remove(to + "-shm", ec);
    std::ofstream(to, std::ios::binary | std::ios::trunc) << db;
    std::ofstream(to + "-wal", std::ios::binary | std::ios::trunc) << wal;
  }

 private:
  struct Op {
    bool wal = false;
    bool truncate = false;
    size_t offset = 0;  // of the write, or the size cut to
    std::string bytes;
  };
  // SQLite's file object, followed in memory by the system VFS's own.
  struct File {
    sqlite3_file base;
    KillPoints* owner;
    const char* name;  // SQLite keeps it until the file is closed
    sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* Sys(sqlite3_file* f) { return Of(f)->system(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void Record(const File& f, Op op) {
    if (file_.empty() || !f.name) return;
    if (f.name == file_)
      op.wal = false;
    else if (f.name == file_ + "-wal")
      op.wal = true;
    else
      return;
    ops_.push_back(std::move(op));
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                  int* outFlags) {
    auto* self = static_cast<KillPoints*>(vfs->pAppData);
    File* f = Of(file);
    f->owner = self;
    f->name = name;
    const int rc = self->system_->xOpen(self->system_, name, f->system(), flags, outFlags);
    f->base.pMethods = rc == SQLITE_OK && f->system()->pMethods ? &kMethods : nullptr;
    return rc;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int rc = Sys(file)->pMethods->xWrite(Sys(file), data, amount, offset);
    if (rc == SQLITE_OK)
      Of(file)->owner->Record(*Of(file), {false, false, static_cast<size_t>(offset),
                                          std::string(static_cast<const char*>(data), amount)});
    return rc;
  }
  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    const int rc = Sys(file)->pMethods->xTruncate(Sys(file), size);
    if (rc == SQLITE_OK)
      Of(file)->owner->Record(*Of(file), {false, true, static_cast<size_t>(size), {}});
    return rc;
  }

  static inline const sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Sys(f)->pMethods->xClose(Sys(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Sys(f)->pMethods->xRead(Sys(f), b, n, o);
      },
      &Write,
      &Truncate,
      [](sqlite3_file* f, int flags) { return Sys(f)->pMethods->xSync(Sys(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) {
        return Sys(f)->pMethods->xFileSize(Sys(f), size);
      },
      [](sqlite3_file* f, int lock) { return Sys(f)->pMethods->xLock(Sys(f), lock); },
      [](sqlite3_file* f, int lock) { return Sys(f)->pMethods->xUnlock(Sys(f), lock); },
      [](sqlite3_file* f, int* out) { return Sys(f)->pMethods->xCheckReservedLock(Sys(f), out); },
      [](sqlite3_file* f, int op, void* arg) {
        return Sys(f)->pMethods->xFileControl(Sys(f), op, arg);
      },
      [](sqlite3_file* f) { return Sys(f)->pMethods->xSectorSize(Sys(f)); },
      [](sqlite3_file* f) { return Sys(f)->pMethods->xDeviceCharacteristics(Sys(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Sys(f)->pMethods->xShmMap(Sys(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Sys(f)->pMethods->xShmLock(Sys(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Sys(f)->pMethods->xShmBarrier(Sys(f)); },
      [](sqlite3_file* f, int deleteFlag) {
        return Sys(f)->pMethods->xShmUnmap(Sys(f), deleteFlag);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Sys(f)->pMethods->iVersion >= 3
                   ? Sys(f)->pMethods->xFetch(Sys(f), offset, amount, out)
                   : (*out = nullptr, SQLITE_OK);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, void* p) {
        return Sys(f)->pMethods->iVersion >= 3 ? Sys(f)->pMethods->xUnfetch(Sys(f), offset, p)
                                               : SQLITE_OK;
      },
  };

  sqlite3_vfs* system_ = nullptr;
  sqlite3_vfs vfs_{};
  std::string file_;
  std::string db_, wal_;
  std::vector<Op> ops_;
};
