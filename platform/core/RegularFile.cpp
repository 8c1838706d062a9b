#include "platform/core/RegularFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

RegularFile::Kind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return RegularFile::Kind::Regular;
  if (S_ISDIR(mode)) return RegularFile::Kind::Folder;
  return RegularFile::Kind::Other;
}

// "1 MB" for whole mebibytes, the bytes otherwise.
std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

RegularFile::Kind RegularFile::KindOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Kind::Missing;
  return KindOfMode(st.st_mode);
}

RegularFile::Result RegularFile::Read(const std::string& path, size_t maxBytes, std::string& bytes,
                                      std::string& reason) {
  bytes.clear();
  auto refuse = [&](Kind kind) {
    reason = kind == Kind::Folder ? "it is a folder"
                                  : "it is not a regular file (a FIFO, a device or a socket)";
    return kind == Kind::Folder ? Result::Folder : Result::NotRegular;
  };
  auto failed = [&](int error) {
    reason = std::strerror(error);
    return error == ENOENT || error == ENOTDIR ? Result::Missing : Result::Failed;
  };
  // Judged by its kind first: opening some devices does something, and a FIFO blocks a plain
  // open until a writer comes.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return failed(errno);
  if (KindOfMode(st.st_mode) != Kind::Regular) return refuse(KindOfMode(st.st_mode));
  // Non-blocking as well, in case something else was put there since.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  Result result = Result::Read;
  if (::fstat(fd, &st) != 0) {
    result = failed(errno);
  } else if (KindOfMode(st.st_mode) != Kind::Regular) {
    result = refuse(KindOfMode(st.st_mode));
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result = Result::TooLarge;
  } else {
    // One byte past the limit rather than trusting the size: the file may still be growing.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t used = 0;
    for (;;) {
      if (used == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
      if (used > maxBytes) {
        result = Result::TooLarge;
        break;
      }
      const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = failed(errno);
        break;
      }
      if (n == 0) break;
      used += static_cast<size_t>(n);
    }
    bytes.resize(result == Result::Read ? used : 0);
  }
  ::close(fd);
  if (result == Result::TooLarge) reason = "it is larger than " + SizeText(maxBytes);
  return result;
}
