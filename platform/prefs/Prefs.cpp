#include "platform/prefs/Prefs.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/RegularFile.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInMemory = ", so settings are kept in memory for this run";

// "a, b, c" of the first few keys, so that one log line stays readable.
std::string KeyList(const std::vector<std::string>& keys) {
  constexpr size_t kShown = 5;
  std::string out;
  for (size_t i = 0; i < keys.size() && i < kShown; ++i)
    out += (i ? ", \"" : "\"") + keys[i] + "\"";
  if (keys.size() > kShown) out += ", ...";
  return out;
}

}  // namespace

Prefs::Prefs(World& world) : log_(world.log) {}

Prefs::Prefs(World& world, const std::string& path) : log_(world.log), path_(path) {
  if (path_.empty()) {
    log_.Error(std::string("Stored settings: no file was named") + kInMemory);
    return;
  }
  Open();
}

Prefs::~Prefs() = default;

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
  SetInts({{key, value}});
}

void Prefs::SetInts(const std::vector<std::pair<std::string, int>>& values) {
  if (values.empty()) return;
  std::string error;
  const bool written = !database_ || database_->Write(values, error);
  for (const auto& [key, value] : values) values_[key] = value;
  if (!database_) return;
  if (written) {
    writeFailing_ = false;
    return;
  }
  if (!writeFailing_) {
    std::vector<std::string> keys;
    for (const auto& kv : values) keys.push_back(kv.first);
    log_.Error("Stored settings: cannot save " + KeyList(keys) + " to \"" + path_ + "\" (" + error +
               "); " + (keys.size() == 1 ? "the value is" : "the values are") +
               " kept for this run only");
  }
  writeFailing_ = true;
}

bool Prefs::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

std::vector<std::string> Prefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

void Prefs::Open() {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    log_.Error("Stored settings: cannot make the folder \"" + parent.string() + "\" (" +
               ec.message() + ")" + kInMemory);
    return;
  }

  const std::string where = "Stored settings: \"" + path_ + "\"";
  PrefsDatabase::Contents contents;
  PrefsDatabase::Error error;
  std::string movedTo;
  // The file is judged before anything opens it for writing: that open would replay or delete
  // the -wal and -journal beside a bad file, and change a database that is not ours.
  bool usable = true;
  if (std::string what = NotAFile(); !what.empty()) {
    error = {what, PrefsDatabase::Fault::File};
    usable = false;
  } else if (fs::exists(fs::symlink_status(path_, ec))) {
    usable = PrefsDatabase::Read(path_, contents, error);
  }
  if (!usable) {
    std::string what = where + " cannot be used (" + error.text + ")";
    if (error.fault != PrefsDatabase::Fault::File) {
      log_.Error(what + "; the file is left as it is" + kInMemory);
      return;
    }
    std::string moveError;
    if (!MoveAside(movedTo, moveError)) {
      log_.Error(what + "; it cannot be moved aside (" + moveError + ")" + kInMemory);
      return;
    }
    std::string writeError;
    database_ = PrefsDatabase::OpenForWriting(path_, writeError);
    if (!database_)
      log_.Error(what + "; moved it to \"" + movedTo + "\", but a new file cannot be made there (" +
                 writeError + ")" + kInMemory);
    else
      log_.Error(what + "; moved it to \"" + movedTo + "\" and starting from defaults");
    return;
  }

  values_ = std::move(contents.values);
  std::string writeError;
  database_ = PrefsDatabase::OpenForWriting(path_, writeError);
  // A file that can be read is played from even when it cannot be written.
  if (!database_)
    log_.Error(where + " cannot be written (" + writeError + ")" +
               (values_.empty() ? kInMemory
                                : "; its settings are loaded, and changes are kept in memory for "
                                  "this run"));
  if (contents.skippedKeys.empty() && contents.clampedKeys.empty()) return;
  std::string fixes;
  if (!contents.skippedKeys.empty())
    fixes += "skipped " + std::to_string(contents.skippedKeys.size()) +
             " values that are not integers (" + KeyList(contents.skippedKeys) + ")";
  if (!contents.clampedKeys.empty())
    fixes += std::string(fixes.empty() ? "" : " and ") + "clamped " +
             std::to_string(contents.clampedKeys.size()) + " values to the int range (" +
             KeyList(contents.clampedKeys) + ")";
  log_.Error("Stored settings: in \"" + path_ + "\", " + fixes);
}

std::string Prefs::NotAFile() const {
  // SQLite reads a folder as a disk error, which would leave it in the way for good, and its
  // open of a FIFO waits for a writer that never comes.
  for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
    const RegularFile::Kind kind = RegularFile::KindOf(path_ + companion);
    if (kind != RegularFile::Kind::Folder && kind != RegularFile::Kind::Other) continue;
    const std::string what =
        kind == RegularFile::Kind::Folder ? "a folder" : "a FIFO, a device or a socket";
    return *companion ? what + " is in the place of its " + companion + " file"
                      : what + " is in its place";
  }
  return "";
}

bool Prefs::MoveAside(std::string& aside, std::string& error) const {
  std::error_code ec;
  const std::string base = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
  aside = base;
  // Never overwrite an earlier bad file moved aside in the same second.
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = base + "-" + std::to_string(n);
  // Only a companion may be what is wrong, with no file beside it.
  if (fs::exists(fs::symlink_status(path_, ec))) fs::rename(path_, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // They go with it: they may hold its last commits, and left beside the path they would be
  // replayed into the fresh file.
  for (const char* companion : {"-wal", "-shm", "-journal"})
    if (fs::exists(fs::symlink_status(path_ + companion, ec)))
      fs::rename(path_ + companion, aside + companion, ec);
  return true;
}
