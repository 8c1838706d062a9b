/*
 * Turns argv into an AppOptions value in one left-to-right pass, and works out the data folder
 * those options lead to. Each argument either sets a field or ends the pass with a message in
 * `error` and no options, so a caller does not get a half-filled result. The window size can come
 * from two options, so it is settled only after the pass and their order on the command line does
 * not matter.
 */
#include "platform/app/AppOptions.h"

#include <cstdlib>
#include <limits>
#include <string_view>

#include "platform/app/DeviceProfile.h"
#include "platform/math/NumberParse.h"

namespace {

// "1280x720" with both sides within [AppOptions::minWindowSide, maxWindowSide]; `error` says
// which of the two is wrong.
bool ParseWindowSize(std::string_view text, int& width, int& height, std::string& error) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  // A missing 'x' must be caught here: with x at npos, both substr calls would give the whole
  // text, and "1280" would be read as 1280 by 1280.
  if (x == std::string_view::npos || !NumberParse::Int(text.substr(0, x), w) ||
      !NumberParse::Int(text.substr(x + 1), h)) {
    error = "--window needs a size such as 1280x720, not '" + std::string(text) + "'";
    return false;
  }
  auto fits = [](int side) {
    return side >= AppOptions::minWindowSide && side <= AppOptions::maxWindowSide;
  };
  if (!fits(w) || !fits(h)) {
    error = "--window " + std::string(text) + ": each side must be from " +
            std::to_string(AppOptions::minWindowSide) + " to " +
            std::to_string(AppOptions::maxWindowSide) + " pixels";
    return false;
  }
  // Written only once both sides have passed, so a refused size leaves the caller's values as they
  // were.
  width = w;
  height = h;
  return true;
}

}  // namespace

const char* AppOptions::Usage() {
  // Built on the first call and kept for the rest of the run, so the pointer returned stays valid.
  static const std::string usage =
      "usage: whale [--headless] [--prefs PATH] [--data DIR] [--script FILE] [--seed N]\n"
      "             [--device NAME] [--window WxH] [--fullscreen] [--frames N] [--scene NAME]\n"
      "             [--scene-scale F]\n"
      "devices: " +
      DeviceProfile::Names() + "\n";
  return usage.c_str();
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
  AppOptions o;
  bool windowGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves `i` onto it, so the loop does not read
    // it again as an option. When the option is the last argument, fills `error` and returns
    // nullptr.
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
    } else if (a == "--device") {
      const char* v = value("a device name");
      if (!v) return std::nullopt;
      // Unknown names are refused here, so after the loop Find comes back empty only when no
      // --device was given.
      if (!DeviceProfile::Find(v)) {
        error = "unknown device '" + std::string(v) + "': one of " + DeviceProfile::Names();
        return std::nullopt;
      }
      o.device = v;
    } else if (a == "--prefs" || a == "--data" || a == "--script" || a == "--scene") {
      // These values are taken as text, unchecked. The chain of conditions picks the field to
      // assign, and its last arm is `scene`: another option added to this branch needs an arm of
      // its own.
      const char* v = value("a value");
      if (!v) return std::nullopt;
      (a == "--prefs"    ? o.prefsPath
       : a == "--data"   ? o.dataDir
       : a == "--script" ? o.scriptPath
                         : o.scene) = v;
    } else if (a == "--seed") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      if (!NumberParse::Unsigned(v, o.seed)) {
        error = "--seed needs a whole number from 0 to " +
                std::to_string(std::numeric_limits<uint64_t>::max()) + ", not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      // Negative counts are refused, so the default of -1, no limit, comes only from leaving the
      // option out.
      if (!NumberParse::Int(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number from 0 to " +
                std::to_string(std::numeric_limits<int>::max()) + ", not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--scene-scale") {
      const char* v = value("a share from 0.25 to 1");
      if (!v) return std::nullopt;
      double share = 0;
      if (!NumberParse::Decimal(v, share) || share < 0.25 || share > 1) {
        error = "--scene-scale needs a share of the screen from 0.25 to 1, not '" + std::string(v) +
                "'";
        return std::nullopt;
      }
      o.sceneScale = static_cast<float>(share);
    } else if (a == "--window") {
      const char* v = value("a size such as 1280x720");
      if (!v || !ParseWindowSize(v, o.width, o.height, error)) return std::nullopt;
      windowGiven = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // The flag is needed because an explicit 1280x720 looks the same as the defaults. `--device
  // phone-tall` alone gives 2400 by 1080; with `--window 1200x540`, before or after it, the window
  // stays 1200 by 540.
  if (const DeviceProfile* device = DeviceProfile::Find(o.device); device && !windowGiven) {
    o.width = device->width;
    o.height = device->height;
  }
  return o;
}

std::string AppOptions::DataFolder() const {
  if (!dataDir.empty()) return dataDir;
  // A variable that is set but empty counts as unset; otherwise the folder would become "/whale"
  // at the root of the file system.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/whale";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/whale";
  // With neither variable to go by, the folder is relative to the working directory.
  return "whale-data";
}
