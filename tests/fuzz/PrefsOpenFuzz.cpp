// Any bytes as the stored-settings file: opening it never crashes and never reports success
// falsely. Whatever the bytes, the store opens with at most one error line per fault, each one
// line; when it says it writes to the file, a value written is there when the file is opened
// again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

void CheckLog(const Log& log) {
  // The open logs one line; skipped or clamped rows one more.
  if (log.lines().size() > 2) std::abort();
  for (const Log::Line& l : log.lines())
    if (l.text.find('\n') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder("prefs");
  static World world;
  world.log.echo = false;
  folder.Reset();
  const std::string file =
      folder.Write("prefs.db", std::string(reinterpret_cast<const char*>(data), size));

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
