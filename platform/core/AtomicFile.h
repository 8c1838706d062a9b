// Files the game writes whole or not at all (screen captures, a settings file written with its
// defaults). The bytes go to a temporary file beside the target whose name nobody can guess or
// redirect: it is created exclusively, so a file or symlink already there is never followed. Its
// mode is set through the open file, every write is checked, the data is synced, and only then
// is it renamed over the target. On any failure the temporary file is removed and the target is
// as it was. A symlink at the target's own name is replaced, never followed. A process killed
// while it writes leaves its temporary file behind; RemoveLeftovers clears those away later.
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
  // Removes the temporary files that writes into `folder` left behind when the game was killed
  // in the middle of one ("links.cfg.writing-a1B2c3"), leaving those touched in the last
  // `graceSeconds` (another copy of the game may be writing them now). Returns how many went;
  // a folder that cannot be read removes none.
  static int RemoveLeftovers(const std::string& folder, double graceSeconds = 60);
};
