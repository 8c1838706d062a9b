// Loaded into the game with LD_PRELOAD by whale_durability: it sees every system call that
// writes to the settings file (prefs.db and its -wal and -journal companions), so that the game
// can be killed between any two of them, the only instants at which a kill can leave a
// different file. Its place in the script comes from the lines the script runner prints: each
// failed check is one line followed by one fflush of stdout.
//
//   WHALE_WRITES_LOG=PATH   for each such write, appends the number of lines printed before it
//   WHALE_KILL_AFTER_LINES=A and WHALE_KILL_AT_WRITE=K
//                           SIGKILL just before the K-th such write made while exactly A lines
//                           have been printed; when fewer come, just after line A + 1 is out
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> printed{0};
long writesAtLine = 0;  // writes made while the line to kill after is the last one out

struct Settings {
  long killAfterLines = -1;
  long killAtWrite = -1;
  int log = -1;
  Settings() {
    if (const char* a = std::getenv("WHALE_KILL_AFTER_LINES")) killAfterLines = std::atol(a);
    if (const char* k = std::getenv("WHALE_KILL_AT_WRITE")) killAtWrite = std::atol(k);
    if (const char* path = std::getenv("WHALE_WRITES_LOG"))
      log = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  }
};

Settings& Get() {
  static Settings settings;
  return settings;
}

bool IsSettingsFile(int fd) {
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n <= 0) return false;
  target[n] = '\0';
  for (const char* end : {"/prefs.db", "/prefs.db-wal", "/prefs.db-journal"}) {
    const size_t e = std::strlen(end);
    if (static_cast<size_t>(n) >= e && std::strcmp(target + n - e, end) == 0) return true;
  }
  return false;
}

void BeforeWrite(int fd) {
  if (!IsSettingsFile(fd)) return;
  Settings& s = Get();
  const long lines = printed.load();
  if (s.log >= 0) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%ld\n", lines);
    if (syscall(SYS_write, s.log, text, n) < 0) return;
  }
  if (lines == s.killAfterLines && ++writesAtLine == s.killAtWrite) kill(getpid(), SIGKILL);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t pwrite64(int fd, const void* data, size_t n, off64_t at) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  BeforeWrite(fd);
  return next(fd, data, n, at);
}

ssize_t pwrite(int fd, const void* data, size_t n, off_t at) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  BeforeWrite(fd);
  return next(fd, data, n, at);
}

int ftruncate(int fd, off_t size) {
  static auto next = Next<int (*)(int, off_t)>("ftruncate");
  BeforeWrite(fd);
  return next(fd, size);
}

int ftruncate64(int fd, off64_t size) {
  static auto next = Next<int (*)(int, off64_t)>("ftruncate64");
  BeforeWrite(fd);
  return next(fd, size);
}

int fflush(FILE* stream) {
  static auto next = Next<int (*)(FILE*)>("fflush");
  const int result = next(stream);
  if (stream != stdout) return result;
  if (printed == Get().killAfterLines && writesAtLine < Get().killAtWrite) kill(getpid(), SIGKILL);
  ++printed;
  return result;
}

}  // extern "C"
