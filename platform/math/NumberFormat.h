// The two number formats the interface shows: "00" (at least two digits, no decimals, halves
// away from zero) and "n0" (no decimals, thousands grouped, halves away from zero), the latter
// with the thousands separator of the player's locale.
#pragma once

#include <string>
#include <string_view>

namespace NumberFormat {

// 5 -> "05", 59.6 -> "60", -3 -> "-03", 123 -> "123".
std::string TwoDigits(double value);
// As `locale` writes it: 1234567 -> "1,234,567" in English, "1.234.567" in German, -1500.5 ->
// "-1,501". `locale` is a language with an optional region, the way systems name them ("de",
// "de-CH", "fr_FR.UTF-8"); "" or a locale not known here groups with ",".
std::string Thousands(double value, std::string_view locale = "");
// The thousands separator of `locale` (UTF-8): "," for English and for any locale not known here,
// "." for German, a narrow no-break space (U+202F) for French, "’" for Swiss German, a no-break
// space (U+00A0) for Russian or Polish.
std::string_view ThousandsSeparator(std::string_view locale);

}  // namespace NumberFormat
