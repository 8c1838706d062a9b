// Runs a piece of a test in a child process of its own (one whose limits or user may be changed,
// or that may die), and hands back the text it produced. The child ends with exit code 0 once its
// text is out; `work` may end it earlier with another.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// The text `work` returned in the child; a child that failed or died is a test failure.
inline std::string InChild(const std::function<std::string()>& work) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return "";
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::string text = work();
    const bool written =
        write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 4);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
  return text;
}
