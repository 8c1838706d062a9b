/*
 * Gives command lines to AppOptions::Parse and checks the options it returns, or the message it
 * leaves when it returns none. Many cases sit at the edge of a range: the last value taken and the
 * first one refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace {

// Parse wants writable char pointers, which stay good only while these strings do, so the
// arguments are held here by value. The program's name goes in first, as inserting it later could
// move strings already pointed to.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "whale");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AppOptionsTest, ReadsNumbersToTheEdgesOfTheirRange) {
  std::string error;
  // The frame count is the largest 32-bit int and the seed is 2^64 - 1; one more of either is
  // refused in the next test.
  auto o = Parse({"--frames", "2147483647", "--seed", "18446744073709551615", "--window", "8192x64",
                  "--scene-scale", "0.25"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->sceneScale, 0.25f);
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
  // The space in " -5" matters: C's number readers skip it and take the minus sign, so a look at
  // the first character alone would miss it. 100000 fails the range, while 99999999999, too big
  // for 32 bits, gets the message about the form.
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
      {{"--scene-scale", "0.2"}, "--scene-scale needs a share of the screen from 0.25 to 1"},
      {{"--scene-scale", "1.5"}, "--scene-scale needs a share of the screen from 0.25 to 1"},
      {{"--scene-scale", "half"}, "--scene-scale needs a share of the screen from 0.25 to 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
  }
}

// A device profile sets the screen's size unless --window gives one; an unknown name is refused
// with the names there are.
TEST(AppOptionsTest, DevicesSetTheSizeThatWindowOverrides) {
  std::string error;
  auto tablet = Parse({"--device", "tablet-4x3"}, error);
  ASSERT_TRUE(tablet) << error;
  EXPECT_EQ(tablet->device, "tablet-4x3");
  EXPECT_EQ(tablet->width, 2048);
  EXPECT_EQ(tablet->height, 1536);
  // Both orders must give 1170x540, so the window's size cannot win merely by being read last.
  for (auto args : {std::vector<std::string>{"--device", "phone-cutout", "--window", "1170x540"},
                    std::vector<std::string>{"--window", "1170x540", "--device", "phone-cutout"}}) {
    auto phone = Parse(args, error);
    ASSERT_TRUE(phone) << error;
    EXPECT_EQ(phone->width, 1170);
    EXPECT_EQ(phone->height, 540);
  }
  EXPECT_FALSE(Parse({"--device", "phone-huge"}, error));
  EXPECT_EQ(error,
            "unknown device 'phone-huge': one of phone-small, phone-cutout, phone-tall, "
            "phone-wide, tablet-16x10, tablet-4x3");
  // error still holds the message above, so this one has to replace it, not follow it.
  EXPECT_FALSE(Parse({"--device"}, error));
  EXPECT_EQ(error, "--device needs a device name");
}

}  // namespace
