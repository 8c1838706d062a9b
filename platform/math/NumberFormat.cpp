/*
 * Both formats round first, then write the magnitude with the sign put in front, so -0.4 gives
 * "00" without a minus.
 */
#include "platform/math/NumberFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace NumberFormat {

std::string TwoDigits(double value) {
  double r = Mathf::RoundHalfAway(value);
  long long n = static_cast<long long>(std::fabs(r));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02lld", r < 0 ? "-" : "", n);
  return buf;
}

std::string Thousands(double value) {
  double r = Mathf::RoundHalfAway(value);
  std::string digits = std::to_string(static_cast<long long>(std::fabs(r)));
  std::string out;
  // Digits ahead of the first full group: 1234567 has 1, so commas precede indexes 1 and 4.
  int lead = static_cast<int>(digits.size()) % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (r < 0 ? "-" : "") + out;
}

}  // namespace NumberFormat
