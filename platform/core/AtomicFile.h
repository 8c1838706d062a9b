// Files the game writes whole or not at all (screen captures, a settings file written with its
// defaults). The bytes go to a temporary file beside the target whose name nobody can guess or
// redirect: it is created exclusively, so a file or symlink already there is never followed. Its
// mode is set through the open file, every write is checked, the data is synced, and only then
// is it renamed over the target. On any failure the temporary file is removed and the target is
// as it was. A symlink at the target's own name is replaced, never followed.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

class AtomicFile {
 public:
  // False with `error` filled (the system's text, "No space left on device") when `path` could
  // not be written whole.
  static bool Write(const std::string& path, std::string_view bytes, mode_t mode,
                    std::string& error);
};
