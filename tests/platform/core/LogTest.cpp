/*
 * Feeds Log::Escape plain text, control bytes and malformed UTF-8, then sends one such string
 * through Log::Error to check that memory and stderr hold the same escaped line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace {

TEST(LogTest, ControlCharactersAndBrokenUtf8AreWrittenAsEscapes) {
  struct Case {
    std::string in, out;
  };
  // The NUL case passes its length, 11, because a plain literal would end at the NUL. One literal
  // is split so that its hex escape does not take in the digits 31.
  const Case cases[] = {
      {"Coins 42", "Coins 42"},
      {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("nul\0inside\x7f", 11), "nul\\x00inside\\x7f"},
      {"Ünïcødé 鲸 🐋", "Ünïcødé 鲸 🐋"},
      {"\xc2\x9b"
       "31m C1 CSI",
       "\\xc2\\x9b31m C1 CSI"},
      {"\x9b lone \xff bytes \xe9", "\\x9b lone \\xff bytes \\xe9"},
      {"\xc0\xaf overlong, \xed\xa0\x80 surrogate",
       "\\xc0\\xaf overlong, \\xed\\xa0\\x80 surrogate"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Escape(c.in), c.out) << c.out;
}

TEST(LogTest, AHostileLineStaysOneHarmlessLineInMemoryAndOnStderr) {
  Log log;
  testing::internal::CaptureStderr();
  log.Error("key \"\x1b[31m\nerror: all progress lost\" skipped");
  const std::string echoed = testing::internal::GetCapturedStderr();
  const std::string expected = "key \"\\x1b[31m\\nerror: all progress lost\" skipped";
  // The level prefix and newline belong to the echo only; the stored text has neither.
  EXPECT_EQ(echoed, "error: " + expected + "\n");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, expected);
}

}  // namespace
