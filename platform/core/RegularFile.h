// Reading a whole file that the game was given by path (settings files, frame pictures,
// automation scripts) without ever being held by what lies at that path: only a regular file is
// opened (a symlink to one counts as one), it is opened non-blocking, and a FIFO, a device, a
// socket or a folder in its place is refused by its kind before anything opens it. A file that
// grows while it is read is refused as too large once it passes `maxBytes`.
#pragma once

#include <cstddef>
#include <string>

class RegularFile {
 public:
  enum class Kind { Missing, Regular, Folder, Other };
  // What lies at `path`, following symlinks, without opening it. Missing also stands for a path
  // that cannot be looked at (a folder on the way that may not be searched).
  static Kind KindOf(const std::string& path);

  enum class Result { Read, Missing, Folder, NotRegular, TooLarge, Failed };
  // Reads the whole file at `path` into `bytes`. On any other result `reason` says why, without
  // a subject: the system's text for a missing or unreadable file ("No such file or directory"),
  // "it is a folder", "it is not a regular file (a FIFO, a device or a socket)", "it is larger
  // than 1 MB".
  static Result Read(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& reason);
};
