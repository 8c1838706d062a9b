#include "platform/app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool ParseNumber(const char* text, unsigned long long& out) {
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  return end && *end == '\0' && *text != '\0' && *text != '-';
}
}  // namespace

const char* AppOptions::Usage() {
  return "usage: whale [--headless] [--prefs PATH] [--data DIR] [--script FILE] [--seed N]\n"
         "             [--window WxH] [--fullscreen] [--frames N] [--scene NAME]\n";
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--prefs" || a == "--data" || a == "--script" || a == "--scene") {
      const char* v = value("a value");
      if (!v) return std::nullopt;
      (a == "--prefs"    ? o.prefsPath
       : a == "--data"   ? o.dataDir
       : a == "--script" ? o.scriptPath
                         : o.scene) = v;
    } else if (a == "--seed" || a == "--frames") {
      const char* v = value("a number");
      unsigned long long n = 0;
      if (!v) return std::nullopt;
      if (!ParseNumber(v, n)) {
        error = a + " needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      if (a == "--seed")
        o.seed = n;
      else
        o.frames = static_cast<int>(n);
    } else if (a == "--window") {
      const char* v = value("a size such as 1280x720");
      if (!v) return std::nullopt;
      int w = 0, h = 0;
      char x = 0, rest = 0;
      if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w < 64 || h < 64) {
        error = std::string("--window needs a size such as 1280x720, not '") + v + "'";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::string AppOptions::DataFolder() const {
  if (!dataDir.empty()) return dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/whale";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/whale";
  return "whale-data";
}
