/*
 * Parses handler strings into a method name and an optional typed argument, then writes accepted
 * ones back as text, so that each row checks both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/MethodTable.h"

namespace {

TEST(HandlerNames, AreReadAndWrittenAsScriptsWriteThem) {
  struct Case {
    const char* text;
    bool ok;
    std::string method;
    MessageArg arg;
  };
  for (const Case& c :
       {Case{"PlayClicked", true, "PlayClicked", {}},
        Case{"PlayClicked()", true, "PlayClicked", {}},
        Case{"LevelClicked(3)", true, "LevelClicked", 3},
        Case{"LevelClicked(-2)", true, "LevelClicked", -2},
        Case{"SetVolume(0.5)", true, "SetVolume", 0.5f},
        Case{"RotateCar(true)", true, "RotateCar", true},
        Case{"Say(\"hi there\")", true, "Say", std::string("hi there")},
        Case{"LevelClicked(3", false, "", {}}, Case{"LevelClicked(x)", false, "", {}},
        Case{"(3)", false, "", {}}, Case{"", false, "", {}}}) {
    std::string method;
    MessageArg arg;
    EXPECT_EQ(ParseHandler(c.text, method, arg), c.ok) << c.text;
    // After a failed parse the outputs are not compared, so a rejected row has only its result
    // checked.
    if (!c.ok) continue;
    EXPECT_EQ(method, c.method) << c.text;
    EXPECT_EQ(arg, c.arg) << c.text;
    // Empty parentheses parse to no argument, so this spelling comes back shortened; the other
    // accepted rows return unchanged.
    EXPECT_EQ(DescribeHandler(method, arg),
              c.text == std::string("PlayClicked()") ? "PlayClicked" : c.text);
  }
}

}  // namespace
