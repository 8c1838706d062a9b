#include "platform/app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/app/GameContent.h"
#include "platform/app/SceneDump.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"

namespace {

// Automation's own finger, clear of the mouse (0) and of real touches.
constexpr int kScriptFinger = 1000;
constexpr int kJoystickFinger = 1001;

bool SameValue(const std::string& expected, const std::string& found) {
  double a = 0, b = 0;
  if (Script::ParseNumber(expected, a) && Script::ParseNumber(found, b)) {
    double scale = std::max(std::fabs(a), std::fabs(b));
    return a == b || std::fabs(a - b) < 1e-6 * scale;
  }
  return expected == found;
}

long FramesFor(double seconds) {
  return static_cast<long>(std::ceil(seconds * 60.0 - 1e-6));
}

}  // namespace

ScriptRunner::ScriptRunner(World& world, GameContent& content, ScriptHooks hooks, Script script)
    : world_(world), content_(content), hooks_(std::move(hooks)), script_(std::move(script)) {}

std::string ScriptRunner::Unsupported() const {
  for (const ScriptCommand& c : script_.commands) {
    const std::string& n = c.name;
    const std::string& k = c.check.kind;
    bool missing =
        ((n == "tap") && !hooks_.findClick) ||
        ((n == "press" || n == "release") && !hooks_.findPointer) ||
        (n == "tapat" && !hooks_.canvasToScreen) || (n == "joystick" && !hooks_.findJoystick) ||
        ((n == "seek" || n == "seekall") && !hooks_.seekStep) ||
        (n == "screenshot" && !hooks_.screenshot) || (n == "clearplayed" && !hooks_.clearPlayed) ||
        (k == "text" && !hooks_.textOf) || (k == "played" && !hooks_.wasPlayed) ||
        (k == "audiopaused" && !hooks_.audioPaused);
    if (missing) {
      std::string what = k.empty() ? n : n + " " + k;
      return script_.fileName + ":" + std::to_string(c.line) + ": '" + what +
             "' is not available in this build";
    }
  }
  return "";
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& text) {
  ++failures_;
  std::printf("%s:%d: %s\n", script_.fileName.c_str(), c.line, text.c_str());
  std::fflush(stdout);
}

bool ScriptRunner::Tick() {
  while (next_ < script_.commands.size() && !quit_) {
    if (Step(script_.commands[next_])) return true;
    ++next_;
    phase_ = 0;
  }
  return false;
}

bool ScriptRunner::AnyActiveWithClass(const std::string& className) const {
  bool found = false;
  world_.VisitActive([&](GameObject& o) {
    for (auto& c : o.components())
      if (c->ClassName() == className) found = true;
    return !found;
  });
  return found;
}

std::string ScriptRunner::Describe(const ScriptCheck& check) const {
  std::string s = check.kind;
  for (const std::string& a : check.args) s += " " + a;
  return s;
}

ScriptRunner::Outcome ScriptRunner::Evaluate(const ScriptCheck& c) {
  const std::string& k = c.kind;
  if (k == "scene") return {world_.sceneName() == c.args[0], world_.sceneName()};
  if (k == "active" || k == "inactive") {
    const std::string& t = c.args[0];
    bool active =
        t.size() > 1 && t[0] == '@' ? AnyActiveWithClass(t.substr(1)) : world_.Find(t) != nullptr;
    return {active == (k == "active"), active ? "active" : "inactive"};
  }
  if (k == "text") {
    std::optional<std::string> text = hooks_.textOf(c.args[0]);
    if (!text) return {false, "no text label"};
    return {*text == c.args[1], "\"" + *text + "\""};
  }
  if (k == "pref") {
    std::string v = std::to_string(world_.Get<Prefs>().GetInt(c.args[0], 0));
    return {SameValue(c.args[1], v), v};
  }
  if (k == "state") {
    std::string v = content_.GetState(c.args[0]).value_or("(unknown)");
    return {SameValue(c.args[1], v), v};
  }
  if (k == "timescale") {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", world_.time.timeScale);
    return {SameValue(c.args[0], buf), buf};
  }
  if (k == "audiopaused") {
    bool p = hooks_.audioPaused();
    return {(c.args[0] == "true") == p, p ? "true" : "false"};
  }
  if (k == "played") {
    bool p = hooks_.wasPlayed(c.args[0]);
    return {p, p ? "played" : "not played"};
  }
  return {false, "unknown check"};
}

void ScriptRunner::PointerDown(Vector2 p) {
  pointer_ = p;
  world_.Get<Input>().QueuePointerDown(kScriptFinger, p);
}
void ScriptRunner::PointerMove(Vector2 p) {
  pointer_ = p;
  world_.Get<Input>().QueuePointerMove(kScriptFinger, p);
}
void ScriptRunner::PointerUp() {
  world_.Get<Input>().QueuePointerUp(kScriptFinger, pointer_);
}

bool ScriptRunner::Step(const ScriptCommand& c) {
  Input& input = world_.Get<Input>();
  const std::string& n = c.name;

  if (n == "wait" || n == "frames") {
    if (phase_ == 0) {
      framesLeft_ = n == "wait" ? FramesFor(c.seconds) : c.count;
      phase_ = 1;
    }
    return framesLeft_-- > 0;
  }
  if (n == "until") {
    if (phase_ == 0) {
      framesLeft_ = FramesFor(c.seconds);
      phase_ = 1;
    }
    Outcome o = Evaluate(c.check);
    if (o.holds) return false;
    if (framesLeft_-- <= 0) {
      char secs[32];
      std::snprintf(secs, sizeof secs, "%g", c.seconds);
      Fail(c, "timed out after " + std::string(secs) + " s waiting for " + Describe(c.check) +
                  ", found " + o.found);
      return false;
    }
    return true;
  }
  if (n == "expect") {
    Outcome o = Evaluate(c.check);
    if (!o.holds) Fail(c, "expected " + Describe(c.check) + ", found " + o.found);
    if (c.check.kind == "played") hooks_.clearPlayed();
    return false;
  }
  if (n == "key") {
    if (phase_++ == 0) {
      input.QueueKeyDown(c.args[0]);
      return true;
    }
    input.QueueKeyUp(c.args[0]);
    return false;
  }
  if (n == "hold") return input.QueueKeyDown(c.args[0]), false;
  if (n == "unhold") return input.QueueKeyUp(c.args[0]), false;
  if (n == "set") {
    if (c.args[0] == "pref") {
      world_.Get<Prefs>().SetInt(c.args[1], std::stoi(c.args[2]));
    } else if (!content_.SetState(c.args[1], c.args[2])) {
      Fail(c, "cannot set state " + c.args[1] + " to " + c.args[2]);
    }
    return false;
  }
  if (n == "goto") {
    if (!world_.HasScene(c.args[0]))
      Fail(c, "no scene named " + c.args[0]);
    else
      world_.LoadSceneNow(c.args[0]);
    return false;
  }
  if (n == "dump") {
    std::string json = DumpScene(world_, hooks_.ownText);
    if (c.args.empty()) {
      std::fputs(json.c_str(), stdout);
    } else {
      std::ofstream out(c.args[0]);
      out << json;
      if (!out) Fail(c, "cannot write " + c.args[0]);
    }
    return false;
  }
  if (n == "log") {
    for (const Log::Line& l : world_.log.lines())
      std::printf("%s%s\n", l.level == Log::Level::Error ? "error: " : "", l.text.c_str());
    return false;
  }
  if (n == "quit") {
    quit_ = true;
    return false;
  }
  if (n == "clearplayed") return hooks_.clearPlayed(), false;
  if (n == "screenshot") {
    if (phase_++ > 0) return false;
    std::string error;
    if (!hooks_.screenshot(c.args[0], error)) {
      Fail(c, error);
      return false;
    }
    return true;  // the capture is taken when the next frame is drawn
  }
  if (n == "tap" || n == "tapat") {
    if (phase_ == 0) {
      Vector2 p;
      std::string error;
      if (n == "tapat") {
        p = hooks_.canvasToScreen({std::stof(c.args[0]), std::stof(c.args[1])});
      } else if (!hooks_.findClick(c.args[0], p, error)) {
        Fail(c, error);
        return false;
      }
      PointerDown(p);
      phase_ = 1;
      return true;
    }
    if (phase_ == 1) {
      PointerUp();
      phase_ = 2;
      return true;
    }
    return false;
  }
  if (n == "press" || n == "release") {
    if (phase_ == 0) {
      Vector2 p;
      std::string error;
      if (!hooks_.findPointer(c.args[0], n == "press", p, error)) {
        Fail(c, error);
        return false;
      }
      if (n == "press")
        PointerDown(p);
      else
        PointerUp();
      phase_ = 1;
      return true;
    }
    return false;
  }
  if (n == "joystick") {
    float h = std::stof(c.args[0]), v = std::stof(c.args[1]);
    if (phase_ == 0) {
      if (h == 0 && v == 0) {
        if (joystickHeld_) input.QueuePointerUp(kJoystickFinger, joystickCentre_);
        joystickHeld_ = false;
        phase_ = 2;
        return true;
      }
      if (!joystickHeld_) {
        std::string error;
        if (!hooks_.findJoystick(joystickCentre_, joystickRadius_, error)) {
          Fail(c, error);
          return false;
        }
        input.QueuePointerDown(kJoystickFinger, joystickCentre_);
        joystickHeld_ = true;
        phase_ = 1;
        return true;
      }
      phase_ = 1;
    }
    if (phase_ == 1) {
      Vector2 to = joystickCentre_ + Vector2{h, v} * joystickRadius_;
      input.QueuePointerMove(kJoystickFinger, to);
      phase_ = 2;
      return true;
    }
    return false;
  }
  if (n == "seek" || n == "seekall") {
    if (phase_ == 0) repeat_ = n == "seek" ? 1 : c.count;
    if (repeat_ <= 0) return false;
    std::string error;
    bool first = phase_ == 0 || phase_ == 2;
    phase_ = 1;
    if (hooks_.seekStep(c.args[0], c.seconds, first, error)) return true;
    if (!error.empty()) {
      Fail(c, error);
      return false;
    }
    --repeat_;
    phase_ = 2;
    return repeat_ > 0;
  }
  Fail(c, "unknown command " + n);
  return false;
}
