// Any bytes as an automation script: the parser either refuses them with one message that names
// a line of the text, or gives commands that each name a line of it, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/app/Script.h"

namespace {

// Number of lines the parser can name in `text` (a last line without a newline counts).
int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  std::string error;
  auto script = Script::Parse(text, "fuzz.txt", error);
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
  }
  return 0;
}
