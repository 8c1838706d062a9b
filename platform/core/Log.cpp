#include "platform/core/Log.h"

#include <cstdio>

bool Log::Contains(const std::string& fragment) const {
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Write(Level level, const std::string& text) {
  lines_.push_back({level, text});
  if (echo) std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", text.c_str());
}
