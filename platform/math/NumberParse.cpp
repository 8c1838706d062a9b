/*
 * Strict wrappers over std::from_chars that report success by return value and write the output
 * only once the whole text has converted.
 */
#include "platform/math/NumberParse.h"

#include <charconv>
#include <cmath>

namespace NumberParse {
namespace {
template <class T>
bool FromChars(std::string_view text, T& out) {
  T value{};
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leftover characters leave end short of the text's end, so "12x" fails although 12 was read.
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}
}  // namespace

bool Int(std::string_view text, int& out) {
  return FromChars(text, out);
}

bool Unsigned(std::string_view text, uint64_t& out) {
  return FromChars(text, out);
}

bool Decimal(std::string_view text, double& out) {
  double value = 0;
  if (!FromChars(text, value) || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace NumberParse
