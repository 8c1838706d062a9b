// Benchmarks that measure the game from outside: running a program (the game itself, or the
// benchmark again for a measurement that needs a process of its own) with lines of its standard
// error read as they come, its exit status and peak resident memory, and the time from the
// start of the game's process to its first frame on the screen.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchKit.h"

extern char** environ;

namespace BenchKit {

struct Child {
  int status = -1;
  long peakKb = 0;
};

// Runs `args` with `extraEnv` added to the environment; `onLine` sees each line of its standard
// error as it comes (its standard output goes where ours does).
template <class OnLine>
Child Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          OnLine onLine) {
  Child result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(spawned));
    return result;
  }
  FILE* err = fdopen(pipeFds[0], "r");
  char line[4096];
  while (err && std::fgets(line, sizeof line, err)) onLine(std::string(line));
  if (err) std::fclose(err);
  rusage usage{};
  wait4(pid, &result.status, 0, &usage);
  result.peakKb = usage.ru_maxrss;
  return result;
}

inline std::string SelfPath() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

// The environment the game is measured in: SDL's offscreen driver, llvmpipe with two threads.
inline const std::vector<std::string>& OffscreenEnvironment() {
  static const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=2"};
  return env;
}

// Milliseconds from the start of the game's process (`game`) to the first frame of `scene` on
// the screen, offscreen at 1280 x 720, with Mesa's shader cache in `shaderCache`: the renderer
// says so on its log once that frame has been drawn to the last pixel. Negative when it never
// said so.
inline double StartUpMs(const std::string& game, const std::string& scene,
                        const std::string& dataDir, const std::string& shaderCache) {
  std::vector<std::string> env = OffscreenEnvironment();
  env.push_back("MESA_SHADER_CACHE_DIR=" + shaderCache);
  double ms = -1;
  const auto t0 = Clock::now();
  Run({game, "--scene", scene, "--frames", "1", "--window", "1280x720", "--data", dataDir}, env,
      [&](const std::string& line) {
        if (ms < 0 && line.find("first frame drawn") != std::string::npos)
          ms = Ms(Clock::now() - t0);
      });
  return ms;
}

}  // namespace BenchKit
