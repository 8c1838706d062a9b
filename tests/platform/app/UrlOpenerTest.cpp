// Links handed to the system's opener: it is started directly, so the link reaches it as one
// argument exactly as it is (never through a shell), and every way the link can fail to open is
// told in one line. The opener is a stand-in script on a PATH of the test's own.
#include "platform/app/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct UrlOpening : ::testing::Test {
  TempFolder folder{"opener"};
  Log log;
  std::string path = getenv("PATH") ? getenv("PATH") : "";

  UrlOpening() { log.echo = false; }
  ~UrlOpening() override { setenv("PATH", path.c_str(), 1); }

  // An opener on the PATH that runs `body` as a shell script.
  void Opener(const std::string& body) {
    fs::create_directories(folder / "bin");
    std::ofstream(folder / "bin/xdg-open") << "#!/bin/sh\n" << body << "\n";
    fs::permissions(folder / "bin/xdg-open", fs::perms::owner_all);
    setenv("PATH", (folder / "bin").c_str(), 1);
  }
  // Polls until every opener started has ended (a few milliseconds for these).
  void Settle(UrlOpener& opener) {
    for (int i = 0; i < 5000 && opener.running() > 0; ++i) {
      opener.Poll();
      if (opener.running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(opener.running(), 0u);
  }
  std::string Opened() const {
    std::ifstream in(folder / "opened", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(UrlOpening, TheLinkReachesTheOpenerAsOneArgumentExactlyAsItIs) {
  Opener("printf '%s|%s' \"$#\" \"$1\" > '" + (folder / "opened") + "'");
  const std::string url = "https://example.com/a b?q=\"x\";$(touch pwned)`id`&r='1'";
  UrlOpener opener(log);
  opener.Open(url);
  Settle(opener);
  EXPECT_EQ(Opened(), "1|" + url);
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UrlOpening, EachWayALinkCannotBeOpenedIsToldInOneLine) {
  struct Case {
    const char* what;
    const char* opener;  // nullptr: no opener on the PATH at all
    size_t length;
    const char* said;
  };
  const Case cases[] = {
      {"no opener", nullptr, 30, "no program to open links with was found (xdg-open)"},
      {"an opener that fails", "exit 3", 30, "xdg-open failed (exit code 3)"},
      {"a link longer than a program may be given", "exit 0", 200000,
       "the link is longer than the system can hand to xdg-open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    if (c.opener) {
      Opener(c.opener);
    } else {
      fs::create_directories(folder / "empty");
      setenv("PATH", (folder / "empty").c_str(), 1);
    }
    UrlOpener opener(log);
    opener.Open("https://example.com/" + std::string(c.length - 20, 'x'));
    Settle(opener);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
    EXPECT_NE(line.find("could not open 'https://example.com/"), std::string::npos) << line;
    EXPECT_NE(line.find(c.said), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u);  // a long link is cut short, with its length
  }
}

}  // namespace
