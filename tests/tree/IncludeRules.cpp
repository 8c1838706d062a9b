/*
 * Turns source text into rule breaches by matching `#include` lines with a regular expression,
 * without running a preprocessor. CheckIncludes gathers and sorts the source files under platform
 * and the game folders, then hands each text to CheckFileIncludes. That function skips block
 * comments, resolves quoted paths and asks BrokenRule for a verdict, where an empty string means
 * allowed. BrokenRule decides from the first path segments of both sides and from the library
 * LibraryOf recognises. No state is kept between files.
 */
#include "tests/tree/IncludeRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Used twice: as the folders platform/ may not include and as the folders CheckIncludes walks
// beside platform, so a new name widens both. The size must match the list, because a missing name
// would leave an empty entry and make the walk cover the whole root.
constexpr std::array<std::string_view, 7> kGameFolders{
    "GameState", "Scripts", "Whale", "AdsScripts", "scenes", "assets", "automation"};

// substr clamps to the length of `s`, so a string shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Without a slash find gives npos and the whole string comes back: "SDL.h" yields "SDL.h",
// "GL/gl.h" yields "GL".
std::string FirstSegment(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

std::string FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The library whose header `path` is, or "" for anything else (the standard library, the
// tree's own headers, the system's).
std::string LibraryOf(const std::string& path) {
  const std::string first = FirstSegment(path);
  const std::string name = FileName(path);
  // Name prefixes count only for a header with no folder, so a tree header such as
  // platform/render/SDLWindow.h is not taken for SDL.
  const bool topLevel = path.find('/') == std::string::npos;
  if (first == "SDL2" || (topLevel && StartsWith(name, "SDL"))) return "SDL";
  for (const char* gl : {"GL", "GLES", "GLES2", "GLES3", "EGL", "KHR", "epoxy"})
    if (first == gl && !topLevel) return "GL";
  for (const char* bullet :
       {"bullet", "BulletCollision", "BulletDynamics", "BulletSoftBody", "LinearMath"})
    if (first == bullet && !topLevel) return "Bullet";
  // The capital after "bt" tells btBulletDynamicsCommon.h from a name like btree.h; the size test
  // comes first because name[2] is read next.
  if (topLevel && StartsWith(name, "bt") && name.size() > 2 && std::isupper(name[2]) != 0)
    return "Bullet";
  if (first == "recastnavigation" || first == "DetourCrowd" || first == "DetourTileCache")
    return "Recast/Detour";
  if (topLevel && (StartsWith(name, "Recast") || StartsWith(name, "Detour")))
    return "Recast/Detour";
  if (first == "AL" && !topLevel) return "OpenAL";
  if (name == "sqlite3.h" || name == "sqlite3ext.h") return "SQLite";
  return "";
}

// Compares whole segments, so "Scripts" matches but "ScriptsOld" does not.
bool IsGameFolder(const std::string& segment) {
  return std::find(kGameFolders.begin(), kGameFolders.end(), segment) != kGameFolders.end();
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".c" ||
         ext == ".inl";
}

// A quoted include as the compiler finds it: beside the including file first, then from the
// root. Returned relative to the root, with '/'.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& include) {
  std::error_code ec;
  // Normalising removes the dots that would hide the real folder: "../render/Mesh.h" in
  // platform/core/E.cpp becomes platform/render/Mesh.h if that file exists.
  const fs::path beside = fs::path(file).parent_path() / include;
  if (fs::exists(root / beside, ec)) return beside.lexically_normal().generic_string();
  // Existence is not required here, so an include of an absent header is still judged by its path.
  return fs::path(include).lexically_normal().generic_string();
}

// What rule `target` (resolved) breaks when `file` includes it; "" when none.
std::string BrokenRule(const std::string& file, const std::string& target, bool quoted) {
  const std::string from = FirstSegment(file);
  const std::string to = FirstSegment(target);
  const std::string library = LibraryOf(target);
  if (from == "platform") {
    if (IsGameFolder(to)) return "the engine (platform/) never includes the game's folders";
    if (StartsWith(file, "platform/core/")) {
      const bool ownFloor =
          StartsWith(target, "platform/core/") || StartsWith(target, "platform/math/");
      // Three separate ways out of the floor: a known library, another platform module in either
      // include form, and a quoted path leading elsewhere. An unknown angle include such as
      // <cxxabi.h> passes as a system header.
      if (!library.empty() || (to == "platform" && !ownFloor) || (quoted && !ownFloor))
        return "platform/core includes only itself, platform/math and the standard library";
    }
    return "";
  }
  // From here on every file outside platform/ is held to the game's rules. Files in tests/ or
  // bench/ go unreported only because CheckIncludes does not walk those folders.
  if (target.find("/internal/") != std::string::npos || StartsWith(target, "internal/"))
    return "the game includes no module's internal/ header";
  if (!library.empty())
    return "the game includes no " + library + " header: the engine's modules wrap it";
  return "";
}

}  // namespace

std::string IncludeBreach::ToString() const {
  return file + ":" + std::to_string(line) + ": includes " + include + ": " + rule;
}

std::vector<IncludeBreach> CheckFileIncludes(const fs::path& root, const std::string& file,
                                             const std::string& text) {
  // Group 1 is the opening delimiter, group 2 the path. The anchor lets only whitespace precede
  // the `#`, which is what rejects an include behind `//`. Being static, the pattern is compiled
  // once.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<IncludeBreach> out;
  std::istringstream in(text);
  std::string line;
  bool inComment = false;
  for (int number = 1; std::getline(in, line); ++number) {
    // A block comment that opens before an include and closes after it hides the include.
    if (inComment) {
      const size_t close = line.find("*/");
      if (close == std::string::npos) continue;
      line = line.substr(close + 2);
      inComment = false;
    }
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) {
      const bool quoted = m[1] == "\"";
      const std::string written = m[2];
      // Angle includes skip the search beside the file and are judged as if written from the root.
      const std::string target = quoted ? Resolve(root, file, written) : written;
      if (std::string rule = BrokenRule(file, target, quoted); !rule.empty())
        out.push_back({file, number, quoted ? "\"" + written + "\"" : "<" + written + ">", rule});
    }
    const size_t open = line.rfind("/*");
    if (open != std::string::npos && line.find("*/", open) == std::string::npos &&
        line.substr(0, open).find("//") == std::string::npos)
      inComment = true;
  }
  return out;
}

std::vector<IncludeBreach> CheckIncludes(const fs::path& root) {
  std::vector<std::string> files;
  std::vector<std::string> tops{"platform"};
  tops.insert(tops.end(), kGameFolders.begin(), kGameFolders.end());
  for (const std::string& top : tops) {
    std::error_code ec;
    if (!fs::is_directory(root / top, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root / top, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec) && IsSource(it->path()))
        files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // Directory iteration has no specified order; sorting makes the report repeatable.
  std::sort(files.begin(), files.end());
  std::vector<IncludeBreach> out;
  for (const std::string& file : files) {
    std::ifstream in(root / file, std::ios::binary);
    // A fresh stream for each file keeps texts apart; an empty file gives an empty text and no
    // breaches.
    std::stringstream text;
    text << in.rdbuf();
    for (IncludeBreach& b : CheckFileIncludes(root, file, text.str())) out.push_back(std::move(b));
  }
  return out;
}
