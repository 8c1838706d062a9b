// Any bytes as the stored-settings file: opening it never crashes and never reports success
// falsely. Whatever the bytes, the store opens with at most one error line per fault, each one
// line; when it says it writes to the file, a value written is there when the file is opened
// again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for the run, in memory where the system offers one (fast syncs).
struct Folder {
  fs::path path;
  Folder() {
    std::string base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/whale-fuzz-prefs-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void CheckLog(const Log& log) {
  // The open logs one line; skipped or clamped rows one more.
  if (log.lines().size() > 2) std::abort();
  for (const Log::Line& l : log.lines())
    if (l.text.find('\n') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  static World world;
  world.log.echo = false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path(), ec);
  const std::string file = (folder.path / "prefs.db").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  constexpr int kWritten = 12345;
  world.log.Clear();
  bool persistent = false;
  {
    Prefs prefs(world, file);
    CheckLog(world.log);
    persistent = prefs.persistent();
    prefs.SetInt("Coins", kWritten);
    if (prefs.GetInt("Coins", 0) != kWritten) std::abort();
  }
  if (!persistent) return 0;
  // It said the value went to the file: the file, opened again, is sound and holds it.
  world.log.Clear();
  Prefs reopened(world, file);
  CheckLog(world.log);
  if (!reopened.persistent() || reopened.GetInt("Coins", 0) != kWritten) std::abort();
  return 0;
}
