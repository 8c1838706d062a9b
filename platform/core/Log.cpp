/*
 * Keeps log lines in memory in escaped form and echoes that same stored text to stderr. Escape
 * walks the bytes once, copying well-formed UTF-8 sequences whole and spelling out the rest
 * through AppendHex.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  // The lead byte gives the length. 0x80 to 0xc1 and anything above 0xf4 can't start a well-formed
  // sequence.
  size_t n = c >= 0xc2 && c <= 0xdf   ? 2
             : c >= 0xe0 && c <= 0xef ? 3
             : c >= 0xf0 && c <= 0xf4 ? 4
                                      : 0;
  // Must come before the reads below, which would otherwise run past a sequence cut off by the end
  // of the text.
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((at(i + k) & 0xc0) != 0x80) return 0;
  // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
  const unsigned char d = at(i + 1);
  if ((c == 0xe0 && d < 0xa0) || (c == 0xed && d > 0x9f) || (c == 0xf0 && d < 0x90) ||
      (c == 0xf4 && d > 0x8f))
    return 0;
  return n;
}

void AppendHex(std::string& out, unsigned char c) {
  // Four characters such as \x1b, and the terminating zero.
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", c);
  out += hex;
}

}  // namespace

std::string Log::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      AppendHex(out, c);
    } else if (c >= 0x80) {
      const size_t n = Utf8Length(text, i);
      // U+0080 to U+009F are the C1 controls: some terminals take them as commands too.
      const bool control = n == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
      if (n == 0 || control) {
        // A bad byte is escaped alone and reading resumes right after it, so ff 41 becomes \xffA
        // and the A is kept. A C1 control takes both its bytes: c2 85 becomes \xc2\x85.
        for (size_t k = 0; k < (n ? n : 1); ++k)
          AppendHex(out, static_cast<unsigned char>(text[i + k]));
        i += n ? n : 1;
      } else {
        out.append(text, i, n);
        i += n;
      }
      // i has already moved past the sequence, so the increment below must be skipped.
      continue;
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

// Searches the escaped text: a fragment holding a real newline finds nothing, one holding \n as
// two characters can.
bool Log::Contains(const std::string& fragment) const {
  for (const Line& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Write(Level level, const std::string& text) {
  lines_.push_back({level, Escape(text)});
  const std::string& line = lines_.back().text;
  if (echo) std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", line.c_str());
}
