#include "platform/app/Script.h"

#include <charconv>
#include <map>
#include <sstream>

namespace {

// Number of arguments each check takes.
const std::map<std::string, int>& CheckArity() {
  static const std::map<std::string, int> arity{
      {"scene", 1}, {"active", 1},    {"inactive", 1},    {"text", 2},  {"pref", 2},
      {"state", 2}, {"timescale", 1}, {"audiopaused", 1}, {"played", 1}};
  return arity;
}

const char* const kStateFields[] = {"levelNum",    "selectedWhale", "isLevelComplete",
                                    "isLevelFail", "SceneToLoad",   "isFromGamePlay",
                                    "adCount",     "levelObj"};

bool KnownStateField(const std::string& f) {
  for (const char* k : kStateFields)
    if (f == k) return true;
  return false;
}

bool ParseInt(const std::string& s, int& out) {
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
  return err == std::errc() && end == s.data() + s.size();
}

// Checks a check's arguments; returns an error text or "".
std::string ValidateCheck(const ScriptCheck& c) {
  double d = 0;
  int i = 0;
  if (c.kind == "pref" && !ParseInt(c.args[1], i)) return "pref value must be an integer";
  if (c.kind == "state" && !KnownStateField(c.args[0]))
    return "unknown state field '" + c.args[0] + "'";
  if (c.kind == "timescale" && !Script::ParseNumber(c.args[0], d))
    return "timescale needs a number";
  if (c.kind == "audiopaused" && c.args[0] != "true" && c.args[0] != "false")
    return "audiopaused needs true or false";
  return "";
}

}  // namespace

bool Script::ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size();
}

bool Script::Tokenize(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string token;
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
                                    std::string& error) {
  Script script;
  script.fileName = fileName;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::vector<std::string> t;
    if (!Tokenize(raw, t)) return fail("unclosed quote");
    if (t.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    c.name = t[0];
    c.args.assign(t.begin() + 1, t.end());
    const size_t n = c.args.size();
    const std::string& cmd = c.name;
    auto needArgs = [&](size_t lo, size_t hi) { return n >= lo && n <= hi; };
    double d = 0;

    if (cmd == "wait") {
      if (n != 1 || !ParseNumber(c.args[0], c.seconds) || c.seconds < 0)
        return fail("wait needs a number of seconds");
    } else if (cmd == "frames") {
      if (n != 1 || !ParseInt(c.args[0], c.count) || c.count < 0)
        return fail("frames needs a whole number");
    } else if (cmd == "expect" || cmd == "until") {
      if (n < 1) return fail(cmd + " needs a check");
      auto it = CheckArity().find(c.args[0]);
      if (it == CheckArity().end()) return fail("unknown check '" + c.args[0] + "'");
      size_t arity = static_cast<size_t>(it->second);
      size_t extra = cmd == "until" ? 1 : 0;
      if (n - 1 < arity || n - 1 > arity + extra)
        return fail("check '" + c.args[0] + "' takes " + std::to_string(arity) + " argument(s)");
      c.check.kind = c.args[0];
      c.check.args.assign(c.args.begin() + 1, c.args.begin() + 1 + static_cast<long>(arity));
      c.seconds = 30;
      if (n - 1 > arity && (!ParseNumber(c.args.back(), c.seconds) || c.seconds < 0))
        return fail("until's time-out must be a number of seconds");
      if (std::string e = ValidateCheck(c.check); !e.empty()) return fail(e);
    } else if (cmd == "key" || cmd == "hold" || cmd == "unhold") {
      if (n != 1) return fail(cmd + " needs a key name");
    } else if (cmd == "set") {
      if (n != 3 || (c.args[0] != "pref" && c.args[0] != "state"))
        return fail("set needs 'pref KEY V' or 'state FIELD V'");
      int v = 0;
      if (c.args[0] == "pref" && !ParseInt(c.args[2], v))
        return fail("pref value must be an integer");
      if (c.args[0] == "state" && !KnownStateField(c.args[1]))
        return fail("unknown state field '" + c.args[1] + "'");
    } else if (cmd == "goto") {
      if (n != 1) return fail("goto needs a scene name");
    } else if (cmd == "dump") {
      if (!needArgs(0, 1)) return fail("dump takes at most a file name");
    } else if (cmd == "log" || cmd == "quit" || cmd == "clearplayed") {
      if (n != 0) return fail(cmd + " takes no argument");
    } else if (cmd == "screenshot") {
      if (n != 1) return fail("screenshot needs a file name");
    } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
      if (n != 1) return fail(cmd + " needs a handler name");
    } else if (cmd == "tapat" || cmd == "joystick") {
      double e = 0;
      if (n != 2 || !ParseNumber(c.args[0], d) || !ParseNumber(c.args[1], e))
        return fail(cmd + " needs two numbers");
      if (cmd == "joystick" && (d < -1 || d > 1 || e < -1 || e > 1))
        return fail("joystick deflections must be within [-1, 1]");
    } else if (cmd == "seek") {
      c.seconds = 20;
      if (!needArgs(1, 2) || (n == 2 && !ParseNumber(c.args[1], c.seconds)))
        return fail("seek needs a target and an optional time-out");
    } else if (cmd == "seekall") {
      c.seconds = 20;
      if (!needArgs(2, 3) || !ParseInt(c.args[1], c.count) || c.count < 0 ||
          (n == 3 && !ParseNumber(c.args[2], c.seconds)))
        return fail("seekall needs a target, a count and an optional time-out");
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}
