// check_includes ROOT: prints every breach of the tree's include rules under ROOT, one line
// each ("FILE:LINE: includes ...: rule"), and exits 1 when there is one, 0 when there is none,
// 2 when ROOT is not a folder.
#include <cstdio>
#include <filesystem>

#include "tests/tree/IncludeRules.h"

int main(int argc, char** argv) {
  std::error_code ec;
  if (argc != 2 || !std::filesystem::is_directory(argv[1], ec)) {
    std::fprintf(stderr, "usage: check_includes ROOT (the repository's top folder)\n");
    return 2;
  }
  const auto breaches = CheckIncludes(argv[1]);
  for (const IncludeBreach& b : breaches) std::printf("%s\n", b.ToString().c_str());
  if (!breaches.empty())
    std::printf("%zu include(s) break the tree's rules (tests/tree/IncludeRules.h)\n",
                breaches.size());
  return breaches.empty() ? 0 : 1;
}
