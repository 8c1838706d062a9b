// The two number formats the interface shows: "00" (at least two digits, no decimals, halves
// away from zero) and "n0" (no decimals, "," between thousands, halves away from zero).
#pragma once

#include <string>

namespace NumberFormat {

// 5 -> "05", 59.6 -> "60", -3 -> "-03", 123 -> "123".
std::string TwoDigits(double value);
// 1234567 -> "1,234,567", -1500.5 -> "-1,501".
std::string Thousands(double value);

}  // namespace NumberFormat
