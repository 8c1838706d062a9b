/*
 * Plants small source trees on disk, runs CheckIncludes over them and compares the complete list
 * of breaches, so an unexpected report fails a test just as a missing one does. The fixture's
 * Write builds the tree and Found renders the result as strings. One test covers the rules through
 * a table, another covers includes within comments, and the last checks the printed form without
 * touching the disk.
 */
#include "tests/tree/IncludeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

namespace {

// GoogleTest constructs a new fixture for each TEST_F, so each test has its own `root` member.
struct PlantedTree : ::testing::Test {
  TempFolder root{"include-rules"};

  // An output stream does not create folders, hence the create_directories call. The temporary
  // stream closes at the end of its statement, so the text is on disk before Found reads it.
  // Writing the same path again replaces the earlier text.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((root.path() / file).parent_path());
    std::ofstream(root.path() / file) << text;
  }
  // Every breach as "FILE:LINE: RULE" with the rule cut to its first words.
  std::vector<std::string> Found() const {
    std::vector<std::string> out;
    for (const IncludeBreach& b : CheckIncludes(root.path()))
      out.push_back(b.file + ":" + std::to_string(b.line) + ": " + b.include + " " +
                    b.rule.substr(0, b.rule.find(':')));
    return out;
  }
};

TEST_F(PlantedTree, EveryBreachIsNamedByFileAndLineAndWhatIsAllowedIsNot) {
  // These strings must equal the rule texts in IncludeRules.cpp up to the first colon, so
  // rewording a rule there means changing it here.
  const std::string engine = "the engine (platform/) never includes the game's folders";
  const std::string core =
      "platform/core includes only itself, platform/math and the standard "
      "library";
  const std::string internal = "the game includes no module's internal/ header";
  struct Case {
    const char* file;
    const char* include;
    std::string rule;  // empty: allowed
  };
  // Each row needs its own file name, since a repeated one would overwrite the earlier row's text.
  // Most of the included headers are never created: the rules judge paths, not contents.
  const Case cases[] = {
      {"platform/ui/A.cpp", "\"Scripts/Sfx.h\"", engine},
      {"platform/render/B.cpp", "<GameState/Constansts.h>", engine},
      {"platform/core/C.cpp", "\"platform/render/Mesh.h\"", core},
      {"platform/core/D.h", "<SDL2/SDL.h>", core},
      {"platform/core/E.cpp", "\"../render/Mesh.h\"", core},  // beside the file: a relative path
      {"Scripts/F.cpp", "\"platform/audio/internal/OpenAlDevice.h\"", internal},
      {"automation/G.cpp", "\"../platform/nav/internal/Crowd.h\"", internal},
      {"scenes/H.cpp", "<SDL2/SDL.h>", "the game includes no SDL header"},
      {"assets/I.cpp", "<SDL.h>", "the game includes no SDL header"},
      {"Scripts/J.cpp", "<epoxy/gl.h>", "the game includes no GL header"},
      {"Whale/K.h", "<GLES3/gl3.h>", "the game includes no GL header"},
      {"Whale/L.cpp", "<btBulletDynamicsCommon.h>", "the game includes no Bullet header"},
      {"AdsScripts/M.cpp", "<DetourNavMesh.h>", "the game includes no Recast/Detour header"},
      {"GameState/N.cpp", "<Recast.h>", "the game includes no Recast/Detour header"},
      {"automation/O.cpp", "<AL/alc.h>", "the game includes no OpenAL header"},
      {"scenes/dialogs/P.cpp", "<sqlite3.h>", "the game includes no SQLite header"},
      // Allowed.
      {"platform/core/Q.cpp", "\"platform/math/Vector3.h\"", ""},
      {"platform/core/R.cpp", "\"platform/core/World.h\"", ""},
      {"platform/core/S.cpp", "<cxxabi.h>", ""},
      {"platform/render/T.cpp", "<SDL2/SDL.h>", ""},
      {"platform/audio/U.cpp", "\"platform/audio/internal/OpenAlDevice.h\"", ""},
      {"Scripts/V.cpp", "\"platform/app/GameContent.h\"", ""},
      {"Scripts/W.cpp", "<string>", ""},
      {"tests/X.cpp", "<SDL2/SDL.h>", ""},  // tests and benchmarks are not the game
      {"bench/Y.cpp", "\"Scripts/Sfx.h\"", ""},
  };
  // These two exist so that the "../" rows are resolved beside the including file:
  // "../platform/nav/internal/Crowd.h" from automation/ becomes platform/nav/internal/Crowd.h.
  // They are scanned too, but include nothing.
  Write("platform/render/Mesh.h", "#pragma once\n");
  Write("platform/nav/internal/Crowd.h", "#pragma once\n");
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // Each include on line 3, after a comment and a harmless include.
    Write(c.file,
          std::string("// ") + c.file + "\n#include <vector>\n  #  include " + c.include + "\n");
    if (!c.rule.empty())
      expected.push_back(std::string(c.file) + ":3: " + c.include + " " +
                         c.rule.substr(0, c.rule.find(':')));
  }
  // CheckIncludes sorts by file while this sorts whole lines. The orders agree because each file
  // has at most one breach and no file name is the beginning of another.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Found(), expected);
}

TEST_F(PlantedTree, IncludesInCommentsAreNotIncludes) {
  Write("platform/ui/A.h",
        "// #include \"Scripts/Sfx.h\"\n"
        "/* an example:\n"
        "#include \"Scripts/Sfx.h\"\n"
        "*/\n"
        "#include \"scenes/Scenes.h\"  /* still code before the comment\n"
        "#include \"Scripts/Sfx.h\" */\n");
  EXPECT_EQ(Found(), (std::vector<std::string>{
                         "platform/ui/A.h:5: \"scenes/Scenes.h\" the engine (platform/) never "
                         "includes the game's folders"}));
}

// Builds the breach by hand, so a failure here points at ToString rather than at the scan.
TEST(IncludeBreachLine, SaysFileLineIncludeAndRule) {
  IncludeBreach b{"platform/core/Log.cpp", 12, "<SDL2/SDL.h>", "a rule"};
  EXPECT_EQ(b.ToString(), "platform/core/Log.cpp:12: includes <SDL2/SDL.h>: a rule");
}

}  // namespace
