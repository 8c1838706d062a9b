// Reading numbers from text typed by people (command lines, automation scripts, settings named
// in them): the whole text must be the number, with no spaces, no '+' and a dot as decimal
// separator; anything else, or a value the type cannot hold, is refused rather than wrapped or
// rounded to infinity.
#pragma once

#include <cstdint>
#include <string_view>

namespace NumberParse {

// "42", "-7": a whole number that fits an int.
bool Int(std::string_view text, int& out);
// "18446744073709551615": a whole number from 0 that fits 64 bits.
bool Unsigned(std::string_view text, uint64_t& out);
// "1.5", "-2", "3e2": a finite number ("inf", "nan" and values past the double range are not).
bool Decimal(std::string_view text, double& out);

}  // namespace NumberParse
