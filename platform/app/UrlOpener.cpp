/*
 * Hands links to the system's handler and logs a line when that fails. On Android the job is one
 * SDL call, so nothing is left to poll. Elsewhere Open starts a helper process and keeps its pid
 * beside the link, and Poll, called again and again, collects the helpers that have ended and
 * reports a bad ending through Fail.
 */
#include "platform/app/UrlOpener.h"

#include "platform/core/Log.h"

#ifdef __ANDROID__
#include <SDL2/SDL.h>
#else
#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;
#endif

namespace {

constexpr const char* kOpener = "xdg-open";

// A link as the log shows it: a very long one is cut, with its length.
std::string Shown(const std::string& url) {
  constexpr size_t kShown = 120;
  // Appended piece by piece: GCC 12 takes "'" + url for overlapping copies (-Wrestrict).
  std::string shown(1, '\'');
  // append stops at the end of url, so a short link is copied whole; a link of 500 characters
  // becomes its first 120 and then the note with 500.
  shown.append(url, 0, kShown);
  if (url.size() <= kShown) return shown.append(1, '\'');
  return shown.append("...' (").append(std::to_string(url.size())).append(" characters)");
}

}  // namespace

UrlOpener::UrlOpener(Log& log) : log_(log) {}

void UrlOpener::Fail(const std::string& url, const std::string& why) {
  log_.Error("could not open " + Shown(url) + ": " + why);
}

#ifdef __ANDROID__

void UrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Fail(url, SDL_GetError());
}

void UrlOpener::Poll() {}

#else

void UrlOpener::Open(const std::string& url) {
  std::string program = kOpener;
  // argv needs writable characters, which the const url and kOpener cannot give, hence the two
  // copies.
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (error == 0) {
    running_.emplace_back(pid, url);
  } else if (error == ENOENT || error == ENOTDIR) {
    Fail(url, std::string("no program to open links with was found (") + kOpener + ")");
  } else if (error == E2BIG) {
    Fail(url, std::string("the link is longer than the system can hand to ") + kOpener);
  } else {
    Fail(url, std::string(kOpener) + " cannot be started (" + std::strerror(error) + ")");
  }
}

void UrlOpener::Poll() {
  for (size_t i = 0; i < running_.size();) {
    int status = 0;
    // WNOHANG gives 0 while the opener still runs. Once it has ended, this call also frees its
    // process entry, which would otherwise stay behind as a zombie.
    const pid_t done = waitpid(running_[i].first, &status, WNOHANG);
    if (done == 0) {
      ++i;
      continue;
    }
    if (done == running_[i].first && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      Fail(running_[i].second, std::string(kOpener) + " failed (exit code " +
                                   std::to_string(WEXITSTATUS(status)) + ")");
    else if (done == running_[i].first && WIFSIGNALED(status))
      Fail(running_[i].second,
           std::string(kOpener) + " was ended by signal " + std::to_string(WTERMSIG(status)));
    // The next entry slides into slot i, so i must not advance here.
    running_.erase(running_.begin() + static_cast<long>(i));
  }
}

#endif
