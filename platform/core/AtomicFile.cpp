/*
 * Replaces a file through a temporary sibling and later sweeps up abandoned siblings. Both halves
 * rely on one naming scheme, the target's name plus a mark and six characters, so a change to
 * either constant orphans temporaries already on disk. Write carries its first errno in `failure`,
 * which skips the remaining steps except the close.
 */
#include "platform/core/AtomicFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr std::string_view kTemporaryMark = ".writing-";
constexpr size_t kTemporaryTail = 6;  // mkostemp's XXXXXX

bool IsTemporaryName(std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  // "links.cfg.writing-a1B2c3" has its mark at 9, and 9 + 9 + 6 matches its length of 24; a name
  // that starts with the mark has no target and is refused.
  return mark != std::string_view::npos && mark > 0 &&
         name.size() == mark + kTemporaryMark.size() + kTemporaryTail;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, mode_t mode,
                       std::string& error) {
  std::string temporary = path + std::string(kTemporaryMark) + std::string(kTemporaryTail, 'X');
  // mkostemp overwrites the X's in place, so `temporary` then holds the real name for the rename
  // and unlink.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  int failure = ::fchmod(fd, mode) == 0 ? 0 : errno;
  for (size_t done = 0; !failure && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as EIO, otherwise the loop could spin forever.
    if (n <= 0)
      failure = n < 0 ? errno : EIO;
    else
      done += static_cast<size_t>(n);
  }
  // A file system may only find out at the sync or the close that the data has nowhere to go.
  if (!failure && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && !failure) failure = errno;
  if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (!failure) return true;
  ::unlink(temporary.c_str());
  error = std::strerror(failure);
  return false;
}

int AtomicFile::RemoveLeftovers(const std::string& folder, double graceSeconds) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat st {};
    // lstat: a link of that name goes itself, whatever it points to.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    if (std::difftime(now, st.st_mtime) < graceSeconds) continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}
