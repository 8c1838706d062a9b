// An automation script, parsed and checked before anything runs: one command per line, "#"
// starts a comment, arguments separated by spaces, double quotes around arguments with spaces.
// A script with an unknown command or a bad argument is refused as a whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScriptCheck {
  std::string kind;               // scene, active, inactive, text, pref, state, ...
  std::vector<std::string> args;  // the check's own arguments
};

struct ScriptCommand {
  int line = 0;
  std::string name;               // wait, frames, until, key, expect, set, ...
  std::vector<std::string> args;  // raw arguments after the name
  ScriptCheck check;              // for expect and until
  double seconds = 0;             // wait, until and seek time-outs; frames count for frames
  int count = 0;                  // frames, seekall
};

struct Script {
  std::string fileName;
  std::vector<ScriptCommand> commands;

  // Parses `text`; on the first bad line returns nothing and fills `error` with
  // "FILE:LINE: what is wrong".
  static std::optional<Script> Parse(const std::string& text, const std::string& fileName,
                                     std::string& error);
  // Splits one line into arguments (quotes removed); false on an unclosed quote.
  static bool Tokenize(const std::string& line, std::vector<std::string>& out);
  // Parses a number with a dot as decimal separator.
  static bool ParseNumber(const std::string& text, double& out);
};
