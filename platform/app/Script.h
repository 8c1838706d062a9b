// An automation script, parsed and checked before anything runs: one command per line, "#"
// starts a comment, arguments separated by spaces, double quotes around arguments with spaces.
// A script with an unknown command or a bad argument is refused as a whole; every number it
// holds is checked here (finite, in range), so running it never meets a bad one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/GameContent.h"
#include "platform/math/Vector3.h"

// Every command a script may use. The parser's table and the runner's table both follow this
// order, one entry per command.
enum class ScriptOp {
  Wait,
  Frames,
  Until,
  Expect,
  Key,
  Hold,
  Unhold,
  Set,
  Goto,
  Dump,
  Log,
  Hash,
  Quit,
  ClearPlayed,
  Screenshot,
  Tap,
  Press,
  Release,
  TapAt,
  Joystick,
  Seek,
  SeekAll,
  Monkey,
  ContextLoss,
  Memory,
};
inline constexpr size_t kScriptOpCount = static_cast<size_t>(ScriptOp::Memory) + 1;

struct ScriptCheck {
  std::string kind;               // scene, active, inactive, text, pref, state, ...
  std::vector<std::string> args;  // the check's own arguments
};

struct ScriptCommand {
  int line = 0;
  ScriptOp op = ScriptOp::Wait;
  std::string name;               // as written: wait, frames, until, key, expect, set, ...
  std::vector<std::string> args;  // raw arguments after the name
  ScriptCheck check;              // for expect and until
  double seconds = 0;             // wait, until and seek time-outs, monkey's play, timescale
  int count = 0;                  // frames, seekall, contextloss
  int value = 0;                  // set pref
  Vector2 point;                  // tapat (canvas units), joystick (deflection)
};

struct Script {
  // The longest a command may wait or chase, the most seeks of one seekall, and how far from
  // the canvas a tap may land: beyond these a number is a typing error, not a plan.
  static constexpr double maxSeconds = 24 * 3600;
  static constexpr int maxSeeks = 10000;
  static constexpr int maxContextLosses = 1000;
  static constexpr double maxTimeScale = 100;
  static constexpr double maxCanvasCoordinate = 1e6;
  // How many of the last frames `expect drawn` can look back over (a minute).
  static constexpr int maxDrawnFrames = 3600;
  // Script files are small; anything bigger is not one (a mistyped path, /dev/zero).
  static constexpr size_t maxFileBytes = 1 << 20;

  std::string fileName;
  std::vector<ScriptCommand> commands;

  // Parses `text`; `fields` are the game-state fields that `set state` and `expect state` may
  // name. On the first bad line returns nothing and fills `error` with "FILE:LINE: what is
  // wrong".
  static std::optional<Script> Parse(const std::string& text, const std::string& fileName,
                                     const std::vector<StateField>& fields, std::string& error);
  // Reads and parses the script file at `path`: a regular file of at most maxFileBytes.
  static std::optional<Script> Load(const std::string& path, const std::vector<StateField>& fields,
                                    std::string& error);
  // Splits one line into arguments (quotes removed); false on an unclosed quote.
  static bool Tokenize(const std::string& line, std::vector<std::string>& out);
};
