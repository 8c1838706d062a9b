#include "platform/core/AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

bool AtomicFile::Write(const std::string& path, std::string_view bytes, mode_t mode,
                       std::string& error) {
  std::string temporary = path + ".writing-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  int failure = ::fchmod(fd, mode) == 0 ? 0 : errno;
  for (size_t done = 0; !failure && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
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
