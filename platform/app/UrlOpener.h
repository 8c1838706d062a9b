// Links handed to the system's handler (Application::OpenURL), with one log line whenever a link
// cannot be opened. On a desktop SDL reports success as soon as it has started a helper process,
// whether or not an opener exists or takes the link, so here the opener (xdg-open) is started
// directly, never through a shell, and followed to its end: no opener on the PATH, a link
// longer than the system hands to a program, and an opener that ends in failure are each told.
// On Android SDL hands the link over as an intent and reports its failure itself.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

class Log;

class UrlOpener {
 public:
  explicit UrlOpener(Log& log);
  // Openers still running are left to finish on their own.
  ~UrlOpener() = default;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // Starts opening `url`; a failure to start is told at once.
  void Open(const std::string& url);
  // Collects the openers that have ended and tells of those that failed; never waits.
  void Poll();
  // Openers started and not yet collected.
  size_t running() const { return running_.size(); }

 private:
  void Fail(const std::string& url, const std::string& why);

  Log& log_;
  std::vector<std::pair<pid_t, std::string>> running_;  // opener, its link
};
