/*
 * Turns the text of an automation script into a list of checked commands. Each line is split by
 * Tokenize, looked up in kCommands and handed to that command's parser, which stores numbers in
 * the command's fields and returns an error text, empty when all is well. Names and other words
 * stay as text in `args`. The first error ends the parse and no script is returned, so a mistake
 * in the last line is found before the first command could run.
 */
#include "platform/app/Script.h"

#include <array>
#include <map>
#include <sstream>

#include "platform/app/AppOptions.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Time.h"
#include "platform/math/NumberParse.h"

namespace {

using Fields = std::vector<StateField>;

// Checks and reads one command's arguments into it; returns what is wrong, or "". `fields` are
// the game-state fields a command may name.
using ParseFn = std::string (*)(ScriptCommand& c, const Fields& fields);

// A number of seconds from 0 to Script::maxSeconds.
bool ParseSeconds(const std::string& text, double& out) {
  // Parsed into a local first, so `out` keeps the caller's default unless the text is a number in
  // range.
  double s = 0;
  if (!NumberParse::Decimal(text, s) || s < 0 || s > Script::maxSeconds) return false;
  out = s;
  return true;
}

bool ParseCount(const std::string& text, int max, int& out) {
  int n = 0;
  if (!NumberParse::Int(text, n) || n < 0 || n > max) return false;
  out = n;
  return true;
}

// Two numbers, each within ±limit.
bool ParsePair(const std::vector<std::string>& args, double limit, Vector2& out) {
  double x = 0, y = 0;
  if (args.size() != 2 || !NumberParse::Decimal(args[0], x) || !NumberParse::Decimal(args[1], y))
    return false;
  // Checked as doubles, before the narrowing to float could round a value just outside the limit
  // onto it.
  if (x < -limit || x > limit || y < -limit || y > limit) return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// The limits are whole numbers; written as such in messages.
std::string Whole(double v) {
  // The cast drops the fraction; std::to_string of a double would print six decimals, as in
  // 20.000000.
  return std::to_string(static_cast<long long>(v));
}

std::string SecondsRange() {
  return "from 0 to " + Whole(Script::maxSeconds);
}

// Number of arguments each check takes.
const std::map<std::string, int>& CheckArity() {
  // The counts leave out the check's own name: `text` with 2 means two words after it. A new check
  // needs an entry here, or ParseCheck refuses it as unknown.
  static const std::map<std::string, int> arity{
      {"scene", 1},   {"active", 1},    {"inactive", 1},    {"text", 2},   {"pref", 2},
      {"state", 2},   {"timescale", 1}, {"audiopaused", 1}, {"played", 1}, {"visited", 1},
      {"rumbled", 1}, {"rumbles", 1},   {"resting", 1},     {"drawn", 2},  {"layout", 0},
      {"grown", 1},   {"viewsize", 2}};
  return arity;
}

// Checks a check's arguments; returns an error text or "".
std::string ValidateCheck(const ScriptCheck& c, const Fields& fields) {
  // `d` and `i` only receive the parsed numbers for testing and are then dropped; the check keeps
  // its arguments as text. Indexing `c.args` relies on ParseCheck having matched their number to
  // the table first.
  double d = 0;
  int i = 0;
  if (c.kind == "pref" && !NumberParse::Int(c.args[1], i)) return "pref value must be an integer";
  if (c.kind == "state" && !FindStateField(fields, c.args[0]))
    return "unknown state field '" + c.args[0] + "'";
  if (c.kind == "timescale" && !NumberParse::Decimal(c.args[0], d))
    return "timescale needs a number";
  if ((c.kind == "audiopaused" || c.kind == "resting") && c.args[0] != "true" &&
      c.args[0] != "false")
    return c.kind + " needs true or false";
  if (c.kind == "rumbles" && (!NumberParse::Int(c.args[0], i) || i < 0))
    return "rumbles needs a whole number from 0";
  // Both counts are parsed into `i`, so the final `i < 1` tests the second one: `drawn 0 60` is
  // accepted, `drawn 5 0` is not.
  if (c.kind == "drawn" && (!ParseCount(c.args[0], Script::maxDrawnFrames, i) ||
                            !ParseCount(c.args[1], Script::maxDrawnFrames, i) || i < 1))
    return "drawn needs the frames drawn and a number of frames from 1 to " +
           std::to_string(Script::maxDrawnFrames);
  // Here each side is tested against 1 before `i` is overwritten by the next, so neither may be 0.
  if (c.kind == "viewsize" && (!ParseCount(c.args[0], AppOptions::maxWindowSide, i) || i < 1 ||
                               !ParseCount(c.args[1], AppOptions::maxWindowSide, i) || i < 1))
    return "viewsize needs a width and a height in pixels from 1 to " +
           std::to_string(AppOptions::maxWindowSide);
  if (c.kind == "grown" && (!NumberParse::Decimal(c.args[0], d) || d < 0 || d > 1e6))
    return "grown needs a number of megabytes from 0 to 1000000";
  return "";
}

std::string ParseWait(ScriptCommand& c, const Fields&) {
  if (c.args.size() != 1 || !ParseSeconds(c.args[0], c.seconds))
    return "wait needs a number of seconds " + SecondsRange();
  return "";
}

std::string ParseFrames(ScriptCommand& c, const Fields&) {
  // The longest time a script may name, in frames, so `frames` and `wait` share one upper limit.
  const int max = static_cast<int>(Script::maxSeconds) * Time::gameFrameRate;
  if (c.args.size() != 1 || !ParseCount(c.args[0], max, c.count))
    return "frames needs a whole number from 0 to " + std::to_string(max);
  return "";
}

std::string ParseCheck(ScriptCommand& c, const Fields& fields) {
  const size_t n = c.args.size();
  if (n < 1) return c.name + " needs a check";
  auto it = CheckArity().find(c.args[0]);
  if (it == CheckArity().end()) return "unknown check '" + c.args[0] + "'";
  const size_t arity = static_cast<size_t>(it->second);
  // Only `until` may carry one word more than the check needs, its time-out; for `expect` the same
  // word is an error.
  const size_t extra = c.op == ScriptOp::Until ? 1 : 0;
  if (n - 1 < arity || n - 1 > arity + extra)
    return "check '" + c.args[0] + "' takes " + std::to_string(arity) + " argument(s)";
  c.check.kind = c.args[0];
  // For `until scene Main 5` the arity is 1: the check gets `Main` alone, and the 5 left over is
  // read as the time-out below.
  c.check.args.assign(c.args.begin() + 1, c.args.begin() + 1 + static_cast<long>(arity));
  // The time-out in seconds when none is given; it has to be set before the optional one is parsed
  // over it.
  c.seconds = 30;
  if (n - 1 > arity && !ParseSeconds(c.args.back(), c.seconds))
    return "until's time-out must be a number of seconds " + SecondsRange();
  return ValidateCheck(c.check, fields);
}

std::string ParseKeyName(ScriptCommand& c, const Fields&) {
  return c.args.size() == 1 ? "" : c.name + " needs a key name";
}

// The value lands in a different place for each form: a time scale in `seconds`, a pref in
// `value`, while a state value stays as text in `args[2]`, since only its field knows how to read
// it.
std::string ParseSet(ScriptCommand& c, const Fields& fields) {
  if (c.args.size() == 2 && c.args[0] == "timescale") {
    if (!NumberParse::Decimal(c.args[1], c.seconds) || c.seconds < 0 ||
        c.seconds > Script::maxTimeScale)
      return "set timescale needs a number from 0 to " + Whole(Script::maxTimeScale);
    return "";
  }
  if (c.args.size() != 3 || (c.args[0] != "pref" && c.args[0] != "state"))
    return "set needs 'pref KEY V', 'state FIELD V' or 'timescale V'";
  if (c.args[0] == "pref")
    return NumberParse::Int(c.args[2], c.value) ? "" : "pref value must be an integer";
  const StateField* field = FindStateField(fields, c.args[1]);
  if (!field) return "unknown state field '" + c.args[1] + "'";
  // The field's own check runs while parsing, so a value it refuses stops the script here, not
  // halfway through its run.
  if (std::string why = field->check(c.args[2]); !why.empty())
    return "cannot set state " + c.args[1] + " to '" + c.args[2] + "': " + why;
  return "";
}

std::string ParseGoto(ScriptCommand& c, const Fields&) {
  return c.args.size() == 1 ? "" : "goto needs a scene name";
}

std::string ParseDump(ScriptCommand& c, const Fields&) {
  return c.args.size() <= 1 ? "" : "dump takes at most a file name";
}

std::string ParseNoArguments(ScriptCommand& c, const Fields&) {
  return c.args.empty() ? "" : c.name + " takes no argument";
}

std::string ParseScreenshot(ScriptCommand& c, const Fields&) {
  return c.args.size() == 1 ? "" : "screenshot needs a file name";
}

std::string ParseHandler(ScriptCommand& c, const Fields&) {
  return c.args.size() == 1 ? "" : c.name + " needs a handler name";
}

std::string ParseTapAt(ScriptCommand& c, const Fields&) {
  if (!ParsePair(c.args, Script::maxCanvasCoordinate, c.point))
    return "tapat needs two numbers from -" + Whole(Script::maxCanvasCoordinate) + " to " +
           Whole(Script::maxCanvasCoordinate);
  return "";
}

std::string ParseJoystick(ScriptCommand& c, const Fields&) {
  if (!ParsePair(c.args, 1, c.point)) return "joystick needs two deflections within [-1, 1]";
  return "";
}

std::string ParseSeek(ScriptCommand& c, const Fields&) {
  // The default time-out, replaced only when a second argument parses.
  c.seconds = 20;
  const size_t n = c.args.size();
  if (n < 1 || n > 2 || (n == 2 && !ParseSeconds(c.args[1], c.seconds)))
    return "seek needs a target and an optional time-out " + SecondsRange() + " s";
  return "";
}

std::string ParseSeekAll(ScriptCommand& c, const Fields&) {
  c.seconds = 20;
  const size_t n = c.args.size();
  // The count is required and may be 0; only the time-out can be left out.
  if (n < 2 || n > 3 || !ParseCount(c.args[1], Script::maxSeeks, c.count) ||
      (n == 3 && !ParseSeconds(c.args[2], c.seconds)))
    return "seekall needs a target, a count from 0 to " + std::to_string(Script::maxSeeks) +
           " and an optional time-out " + SecondsRange() + " s";
  return "";
}

std::string ParseMonkey(ScriptCommand& c, const Fields&) {
  if (c.args.size() != 1 || !ParseSeconds(c.args[0], c.seconds))
    return "monkey needs a number of seconds " + SecondsRange();
  return "";
}

std::string ParseContextLoss(ScriptCommand& c, const Fields&) {
  // A bare `contextloss` means one loss. ParseCount lets 0 through, so a written 0 is refused
  // separately.
  c.count = 1;
  if (c.args.size() > 1 ||
      (c.args.size() == 1 &&
       (!ParseCount(c.args[0], Script::maxContextLosses, c.count) || c.count == 0)))
    return "contextloss takes a number of losses from 1 to " +
           std::to_string(Script::maxContextLosses);
  return "";
}

struct CommandEntry {
  const char* name;
  ScriptOp op;
  ParseFn parse;
};

// Commands of the same shape share a parser, which is why those parsers put `c.name` in their
// messages. A new ScriptOp needs its row at the matching position.
constexpr std::array<CommandEntry, kScriptOpCount> kCommands{{
    {"wait", ScriptOp::Wait, ParseWait},
    {"frames", ScriptOp::Frames, ParseFrames},
    {"until", ScriptOp::Until, ParseCheck},
    {"expect", ScriptOp::Expect, ParseCheck},
    {"key", ScriptOp::Key, ParseKeyName},
    {"hold", ScriptOp::Hold, ParseKeyName},
    {"unhold", ScriptOp::Unhold, ParseKeyName},
    {"set", ScriptOp::Set, ParseSet},
    {"goto", ScriptOp::Goto, ParseGoto},
    {"dump", ScriptOp::Dump, ParseDump},
    {"log", ScriptOp::Log, ParseNoArguments},
    {"hash", ScriptOp::Hash, ParseNoArguments},
    {"quit", ScriptOp::Quit, ParseNoArguments},
    {"clearplayed", ScriptOp::ClearPlayed, ParseNoArguments},
    {"screenshot", ScriptOp::Screenshot, ParseScreenshot},
    {"tap", ScriptOp::Tap, ParseHandler},
    {"press", ScriptOp::Press, ParseHandler},
    {"release", ScriptOp::Release, ParseHandler},
    {"tapat", ScriptOp::TapAt, ParseTapAt},
    {"joystick", ScriptOp::Joystick, ParseJoystick},
    {"seek", ScriptOp::Seek, ParseSeek},
    {"seekall", ScriptOp::SeekAll, ParseSeekAll},
    {"monkey", ScriptOp::Monkey, ParseMonkey},
    {"contextloss", ScriptOp::ContextLoss, ParseContextLoss},
    {"memory", ScriptOp::Memory, ParseNoArguments},
}};

// Catches a row left out as well as one out of place: the array's size is fixed by kScriptOpCount,
// so a missing row leaves a zeroed entry at the end, whose op does not match its index.
constexpr bool InOpOrder() {
  for (size_t i = 0; i < kCommands.size(); ++i)
    if (kCommands[i].op != static_cast<ScriptOp>(i)) return false;
  return true;
}
static_assert(InOpOrder(), "one parser per command, in ScriptOp order");

const CommandEntry* FindCommand(const std::string& name) {
  for (const CommandEntry& e : kCommands)
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

// Splits a line into words at spaces, tabs and carriage returns, the last so that files with
// Windows line ends work. False means a quote was not closed; `out` may then hold the words before
// it. There is no escape character, so a quoted part cannot contain a quote.
bool Script::Tokenize(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # starts a comment only where a word would begin; inside a word, as in `a#b`, it is kept.
    if (i >= line.size() || line[i] == '#') break;
    std::string token;
    // A word that opens with a quote loses its quotes and may be empty, and it ends at the closing
    // quote: `"a"b` gives two words, a and b.
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      token = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {  // a quoted part inside a word: LevelClicked("a b")
          size_t close = line.find('"', i + 1);
          if (close == std::string::npos) return false;
          // Unlike above, the quotes stay in the word, so LevelClicked("a b") comes out as a
          // single word exactly as written.
          token += line.substr(i, close - i + 1);
          i = close + 1;
        } else {
          token += line[i++];
        }
      }
    }
    out.push_back(token);
  }
  return true;
}

std::optional<Script> Script::Parse(const std::string& text, const std::string& fileName,
                                    const std::vector<StateField>& fields, std::string& error) {
  Script script;
  script.fileName = fileName;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Captures `lineNo` by reference, so the message names the line being read at the time of the
  // failure.
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so that the numbers match what an editor
    // shows.
    ++lineNo;
    std::vector<std::string> t;
    if (!Tokenize(raw, t)) return fail("unclosed quote");
    if (t.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    c.name = t[0];
    c.args.assign(t.begin() + 1, t.end());
    const CommandEntry* entry = FindCommand(c.name);
    if (!entry) return fail("unknown command '" + c.name + "'");
    // Must be set before the parser is called: ParseCheck reads `op` to tell `until` from
    // `expect`.
    c.op = entry->op;
    if (std::string why = entry->parse(c, fields); !why.empty()) return fail(why);
    script.commands.push_back(std::move(c));
  }
  // A text with no commands gives an empty script, not an error.
  return script;
}

std::optional<Script> Script::Load(const std::string& path, const std::vector<StateField>& fields,
                                   std::string& error) {
  std::string text, reason;
  // The path doubles as the file name in Parse's messages. `error` is set on every way out that
  // returns no script.
  switch (RegularFile::Read(path, maxFileBytes, text, reason)) {
    case RegularFile::Result::Read:
      return Parse(text, path, fields, error);
    case RegularFile::Result::Folder:
    case RegularFile::Result::NotRegular:
      error = "script " + path + " is not a file";
      break;
    case RegularFile::Result::TooLarge:
      error = "script " + path + " is larger than " + std::to_string(maxFileBytes) + " bytes";
      break;
    case RegularFile::Result::Missing:
    case RegularFile::Result::Failed:
      error = "cannot read script " + path + " (" + reason + ")";
      break;
  }
  return std::nullopt;
}
