/*
 * Feeds command lines to the option parser and checks the values at the edges of each range and
 * the message for values beyond them. A refusal must both return no options and fill in the error
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace {

// Takes the arguments by value because argv needs writable characters. The program name goes in
// before the pointers are collected, since inserting moves the strings and would leave earlier
// pointers stale.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "whale");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AppOptionsTest, ReadsNumbersToTheEdgesOfTheirRange) {
  std::string error;
  auto o = Parse(
      {"--frames", "2147483647", "--seed", "18446744073709551615", "--window", "8192x64"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 2147483647);
  EXPECT_EQ(o->seed, 18446744073709551615ull);
  EXPECT_EQ(o->width, 8192);
  EXPECT_EQ(o->height, 64);
}

// Numbers that wrapped, overflowed or went unchecked before are refused with their own message.
TEST(AppOptionsTest, RefusesNumbersOutOfRange) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // 100000 can be read and is refused for its range, while 99999999999 does not fit an int and
  // gets the message about the form of a size.
  const Case cases[] = {
      {{"--frames", "2147483648"}, "--frames needs a whole number from 0 to 2147483647"},
      {{"--frames", " -5"}, "--frames needs a whole number"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to"},
      {{"--seed", "abc"}, "--seed needs a whole number"},
      {{"--window", "0x0"}, "--window 0x0: each side must be from 64 to 8192 pixels"},
      {{"--window", "100000x720"}, "--window 100000x720: each side must be from 64 to 8192"},
      {{"--window", "1280x99999999999"}, "--window needs a size such as 1280x720"},
      {{"--window", "1280x720x3"}, "--window needs a size such as 1280x720"},
      {{"--window", "1280"}, "--window needs a size such as 1280x720"},
      {{"--frames"}, "--frames needs a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
    // Searching backwards from position 0 can match only at the start, so each expected text is a
    // prefix and may leave out the rest of the message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
  }
}

}  // namespace
