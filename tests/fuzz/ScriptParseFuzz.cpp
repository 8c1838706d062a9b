// Any bytes as an automation script: the parser either refuses them with one message that names
// a line of the text, or gives commands that each name a line of it, in order, with every time,
// count and position inside the limits the runner relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/Script.h"
#include "platform/core/Time.h"

namespace {

// Number of lines the parser can name in `text` (a last line without a newline counts).
int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

// Game-state fields of the kinds the game has: a number, a flag, a scene name.
std::vector<StateField> Fields() {
  auto keep = [](const std::string&) { return true; };
  auto any = [](const std::string&) { return std::string(); };
  auto flag = [](const std::string& t) {
    return t == "true" || t == "false" ? std::string() : std::string("true or false");
  };
  auto whole = [](const std::string& t) {
    return !t.empty() && t.find_first_not_of("-0123456789") == std::string::npos
               ? std::string()
               : std::string("a whole number");
  };
  auto text = [] { return std::string("0"); };
  return {{"levelNum", text, whole, keep},
          {"isLevelComplete", text, flag, keep},
          {"SceneToLoad", text, any, keep}};
}

bool Within(double v, double lo, double hi) {
  return std::isfinite(v) && v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<StateField> fields = Fields();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  std::string error;
  auto script = Script::Parse(text, "fuzz.txt", fields, error);
  if (!script) {
    const std::string prefix = "fuzz.txt:";
    if (error.rfind(prefix, 0) != 0) std::abort();
    const int line = std::atoi(error.c_str() + prefix.size());
    if (line < 1 || line > lines) std::abort();
    return 0;
  }
  int last = 0;
  for (const ScriptCommand& c : script->commands) {
    if (c.line <= last || c.line > lines || c.name.empty()) std::abort();
    last = c.line;
    if (!Within(c.seconds, 0, Script::maxSeconds)) std::abort();
    const double maxCount =
        c.op == ScriptOp::Frames ? Script::maxSeconds * Time::gameFrameRate : Script::maxSeeks;
    if (!Within(c.count, 0, maxCount)) std::abort();
    const double reach = c.op == ScriptOp::Joystick ? 1 : Script::maxCanvasCoordinate;
    if (!Within(c.point.x, -reach, reach) || !Within(c.point.y, -reach, reach)) std::abort();
  }
  return 0;
}
