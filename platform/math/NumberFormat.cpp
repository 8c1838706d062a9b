/*
 * Turns numbers into interface text, rounding first and then working on the digits of the absolute
 * value, with the minus sign put in front at the end. Grouped output asks for the separator of a
 * locale name, which is split into language and region and matched against a fixed table. The
 * first matching row wins, so the order of the rows matters. There is no shared mutable state.
 */
#include "platform/math/NumberFormat.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace NumberFormat {

namespace {

constexpr std::string_view kComma = ",", kDot = ".";
constexpr std::string_view kNoBreakSpace = "\u00A0", kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kApostrophe = "\u2019";

// The views point at string literals, so a separator handed out from a row stays valid for the
// whole run. It may be several bytes of UTF-8.
struct Grouping {
  std::string_view language, region;  // region "" for the language's default
  std::string_view separator;
};

// The grouping separators of the common locales, as phones write them (the Unicode locale data
// in its default, Latin-digit form). A region listed comes before its language's default.
constexpr std::array<Grouping, 48> kGroupings{{
    {"de", "CH", kApostrophe},
    {"de", "LI", kApostrophe},
    {"de", "AT", kNoBreakSpace},
    {"de", "", kDot},
    {"it", "CH", kApostrophe},
    {"it", "", kDot},
    {"es", "MX", kComma},
    {"es", "US", kComma},
    {"es", "", kDot},
    {"pt", "PT", kNoBreakSpace},
    {"pt", "", kDot},
    {"fr", "", kNarrowNoBreakSpace},
    {"nl", "", kDot},
    {"da", "", kDot},
    {"tr", "", kDot},
    {"id", "", kDot},
    {"vi", "", kDot},
    {"el", "", kDot},
    {"ro", "", kDot},
    {"hr", "", kDot},
    {"sl", "", kDot},
    {"sr", "", kDot},
    {"ca", "", kDot},
    {"ru", "", kNoBreakSpace},
    {"uk", "", kNoBreakSpace},
    {"be", "", kNoBreakSpace},
    {"bg", "", kNoBreakSpace},
    {"pl", "", kNoBreakSpace},
    {"cs", "", kNoBreakSpace},
    {"sk", "", kNoBreakSpace},
    {"hu", "", kNoBreakSpace},
    {"fi", "", kNoBreakSpace},
    {"sv", "", kNoBreakSpace},
    {"nb", "", kNoBreakSpace},
    {"nn", "", kNoBreakSpace},
    {"no", "", kNoBreakSpace},
    {"lt", "", kNoBreakSpace},
    {"lv", "", kNoBreakSpace},
    {"et", "", kNoBreakSpace},
    {"en", "", kComma},
    {"ja", "", kComma},
    {"zh", "", kComma},
    {"ko", "", kComma},
    {"th", "", kComma},
    {"he", "", kComma},
    {"hi", "", kComma},
    {"ms", "", kComma},
    {"fil", "", kComma},
}};

// Compares without regard to case, so "DE_ch" finds the same row as "de-CH". The casts keep bytes
// above 127 from reaching tolower as negative values, which is undefined.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string TwoDigits(double value) {
  double r = Mathf::RoundHalfAway(value);
  long long n = static_cast<long long>(std::fabs(r));
  char buf[32];
  // The sign is printed apart because the width of 2 would count it: -3 would give "-3", not
  // "-03". Testing the rounded value makes -0.4 print "00".
  std::snprintf(buf, sizeof buf, "%s%02lld", r < 0 ? "-" : "", n);
  return buf;
}

std::string_view ThousandsSeparator(std::string_view locale) {
  // "de_CH.UTF-8@euro": the language, then the region, each up to the next separator.
  const size_t languageEnd = locale.find_first_of("-_.@");
  const std::string_view language = locale.substr(0, languageEnd);
  std::string_view region;
  if (languageEnd != std::string_view::npos &&
      (locale[languageEnd] == '-' || locale[languageEnd] == '_')) {
    region = locale.substr(languageEnd + 1);
    region = region.substr(0, region.find_first_of("-_.@"));
  }
  // With no region in the name, rows that list one fail on length and the language's default row
  // matches.
  for (const Grouping& g : kGroupings)
    if (SameLetters(g.language, language) && (g.region.empty() || SameLetters(g.region, region)))
      return g.separator;
  return kComma;
}

std::string Thousands(double value, std::string_view locale) {
  const std::string_view separator = ThousandsSeparator(locale);
  double r = Mathf::RoundHalfAway(value);
  std::string digits = std::to_string(static_cast<long long>(std::fabs(r)));
  std::string out;
  int lead = static_cast<int>(digits.size()) % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 lead is 1, so separators go before digits 1 and 4. The cast to int matters: for
    // "12", 1 - 2 must be -1, since the unsigned wraparound is divisible by 3 and would split it.
    if (i != 0 && (static_cast<int>(i) - lead) % 3 == 0) out += separator;
    out += digits[i];
  }
  return (r < 0 ? "-" : "") + out;
}

}  // namespace NumberFormat
