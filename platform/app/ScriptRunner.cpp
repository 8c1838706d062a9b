/*
 * Plays a parsed script as a resumable state machine: each tick first samples the scene name and
 * the drawn-frame count, then runs commands in order until one asks for a frame. A single table
 * picks the handler for a command, and handlers that span frames keep their place in the shared
 * phase_, framesLeft_ and repeat_ members, which is why phase_ goes back to zero between commands.
 * The checks of expect and until go through one evaluator, which returns both the verdict and the
 * value found for the message. Failures are counted and printed, and the script carries on after
 * them.
 */
#include "platform/app/ScriptRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/app/Monkey.h"
#include "platform/app/SceneDump.h"
#include "platform/app/SceneHash.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Rumble.h"
#include "platform/math/NumberParse.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

namespace {

// Automation's own finger, clear of the mouse (0) and of real touches.
constexpr int kScriptFinger = 1000;
// A finger of its own, so the stick can stay deflected while taps and presses come and go on the
// other one.
constexpr int kJoystickFinger = 1001;

// Compares as numbers when both sides parse, so "1" matches "1.0"; otherwise the text must be
// identical. The tolerance is relative: 0.3 against 0.30000001 differs by 1e-8, below 3e-7, and
// passes. The separate a == b test is needed for two zeros, where the scale is 0 and the strict
// comparison would be false.
bool SameValue(const std::string& expected, const std::string& found) {
  double a = 0, b = 0;
  if (NumberParse::Decimal(expected, a) && NumberParse::Decimal(found, b)) {
    double scale = std::max(std::fabs(a), std::fabs(b));
    return a == b || std::fabs(a - b) < 1e-6 * scale;
  }
  return expected == found;
}

// The first active object carrying a component of that class.
GameObject* FindWithClass(World& world, const std::string& className) {
  GameObject* found = nullptr;
  world.VisitActive([&](GameObject& o) {
    for (auto& c : o.components())
      if (c->ClassName() == className) found = &o;
    return found == nullptr;
  });
  return found;
}

// NAME or @Class, as checks name their object.
bool IsClassName(const std::string& target) {
  // A lone "@" counts as a plain name, so the substr(1) that callers take is never empty.
  return target.size() > 1 && target[0] == '@';
}

// Files the script writes go where the game's captures go: inside the data folder unless the
// name is absolute. The folders on the way are made.
std::string DataFile(World& world, const std::string& name, std::string& error) {
  std::string path = ScreenCapture::ResolvePath(world.application, name);
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, and asking for an empty folder would report an error. The
  // error_code overload keeps a failure from throwing.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // The path is returned even on failure, and error is left untouched on success, so callers must
  // pass it in empty and decide themselves: dump still tries to write, screenshot gives up.
  if (ec) error = "cannot make the folder " + parent.string() + ": " + ec.message();
  return path;
}

}  // namespace

// The state fields are fetched once here, and both set state and the state check search this list
// for the whole run.
ScriptRunner::ScriptRunner(World& world, GameContent& content, Script script, uint64_t seed)
    : world_(world),
      content_(content),
      fields_(content.StateFields()),
      script_(std::move(script)),
      seed_(seed) {}

// Defined here because the header only forward-declares Monkey, and destroying the unique_ptr
// needs the complete type.
ScriptRunner::~ScriptRunner() = default;

// Records the failure without ending the command; each handler chooses its own return value
// afterwards. The flush gets the line out even if the process dies soon after.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& text) {
  ++failures_;
  std::printf("%s:%d: %s\n", script_.fileName.c_str(), c.line, text.c_str());
  std::fflush(stdout);
}

bool ScriptRunner::Tick() {
  if (std::find(visited_.begin(), visited_.end(), world_.sceneName()) == visited_.end())
    visited_.push_back(world_.sceneName());
  if (const Renderer* renderer = world_.TryGet<Renderer>()) {
    // One sample per tick, taken before the commands run. Counting over N frames takes N + 1
    // samples, hence one more than maxDrawnFrames is kept.
    drawnBefore_.push_back(renderer->framesDrawn());
    if (drawnBefore_.size() > static_cast<size_t>(Script::maxDrawnFrames) + 1)
      drawnBefore_.pop_front();
  }
  // A step that returns true is called again next tick with the same command and its phase_
  // intact. On false the next command starts within the same tick, so a run of instant commands
  // shares one frame. Quit is noticed here, before the following command.
  while (next_ < script_.commands.size() && !quit_) {
    if (Step(script_.commands[next_])) return true;
    ++next_;
    phase_ = 0;
  }
  return false;
}

// The op is used directly as an index into the table, so the entries must stay in enum order.
bool ScriptRunner::Step(const ScriptCommand& c) {
  struct Entry {
    ScriptOp op;
    StepFn step;
  };
  static constexpr std::array<Entry, kScriptOpCount> kSteps{{
      {ScriptOp::Wait, &ScriptRunner::RunFrames},
      {ScriptOp::Frames, &ScriptRunner::RunFrames},
      {ScriptOp::Until, &ScriptRunner::RunUntil},
      {ScriptOp::Expect, &ScriptRunner::RunExpect},
      {ScriptOp::Key, &ScriptRunner::RunKey},
      {ScriptOp::Hold, &ScriptRunner::RunHold},
      {ScriptOp::Unhold, &ScriptRunner::RunHold},
      {ScriptOp::Set, &ScriptRunner::RunSet},
      {ScriptOp::Goto, &ScriptRunner::RunGoto},
      {ScriptOp::Dump, &ScriptRunner::RunDump},
      {ScriptOp::Log, &ScriptRunner::RunLog},
      {ScriptOp::Hash, &ScriptRunner::RunHash},
      {ScriptOp::Quit, &ScriptRunner::RunQuit},
      {ScriptOp::ClearPlayed, &ScriptRunner::RunClearPlayed},
      {ScriptOp::Screenshot, &ScriptRunner::RunScreenshot},
      {ScriptOp::Tap, &ScriptRunner::RunTap},
      {ScriptOp::Press, &ScriptRunner::RunPress},
      {ScriptOp::Release, &ScriptRunner::RunPress},
      {ScriptOp::TapAt, &ScriptRunner::RunTap},
      {ScriptOp::Joystick, &ScriptRunner::RunJoystick},
      {ScriptOp::Seek, &ScriptRunner::RunSeek},
      {ScriptOp::SeekAll, &ScriptRunner::RunSeek},
      {ScriptOp::Monkey, &ScriptRunner::RunMonkey},
      {ScriptOp::ContextLoss, &ScriptRunner::RunContextLoss},
      {ScriptOp::Memory, &ScriptRunner::RunMemory},
  }};
  // Catches a forgotten entry as well as a swapped one: a missing tail entry is zero-filled, so
  // its op reads as Wait and differs from its index.
  static_assert(
      [] {
        for (size_t i = 0; i < kSteps.size(); ++i)
          if (kSteps[i].op != static_cast<ScriptOp>(i)) return false;
        return true;
      }(),
      "one step per command, in ScriptOp order");
  return (this->*kSteps[static_cast<size_t>(c.op)].step)(c);
}

// ---- time

bool ScriptRunner::RunFrames(const ScriptCommand& c) {
  if (phase_ == 0) {
    framesLeft_ = c.op == ScriptOp::Wait ? Time::FramesFor(c.seconds) : c.count;
    phase_ = 1;
  }
  // Tests before decrementing: a count of 3 returns true three times and false on the fourth call,
  // and a count of 0 takes no frame.
  return framesLeft_-- > 0;
}

bool ScriptRunner::RunUntil(const ScriptCommand& c) {
  if (phase_ == 0) {
    framesLeft_ = Time::FramesFor(c.seconds);
    phase_ = 1;
  }
  // The check comes before the countdown, so a condition that already holds costs no frame, and
  // the last frame waited for is still looked at. With framesLeft_ at 2 the check is made up to
  // three times.
  Outcome o = Evaluate(c.check);
  if (o.holds) return false;
  if (framesLeft_-- > 0) return true;
  char secs[32];
  std::snprintf(secs, sizeof secs, "%g", c.seconds);
  Fail(c, "timed out after " + std::string(secs) + " s waiting for " + Describe(c.check) +
              ", found " + o.found);
  return false;
}

// ---- checks and set-up

bool ScriptRunner::RunExpect(const ScriptCommand& c) {
  Outcome o = Evaluate(c.check);
  if (!o.holds) Fail(c, "expected " + Describe(c.check) + ", found " + o.found);
  // Cleared whether or not the check held, so the next expect needs a new sound or pulse. Until
  // does not clear, so an expect after it can still see the same sound.
  if (c.check.kind == "played") world_.Get<AudioSystem>().ClearPlayed();
  if (c.check.kind == "rumbled" || c.check.kind == "rumbles") world_.Get<Rumble>().Clear();
  return false;
}

// The last branch covers set state, and fails both when the field is unknown and when its setter
// refuses the value.
bool ScriptRunner::RunSet(const ScriptCommand& c) {
  if (c.args[0] == "timescale") {
    world_.time.timeScale = static_cast<float>(c.seconds);
  } else if (c.args[0] == "pref") {
    world_.Get<Prefs>().SetInt(c.args[1], c.value);
  } else if (const StateField* f = FindStateField(fields_, c.args[1]); !f || !f->set(c.args[2])) {
    Fail(c, "cannot set state " + c.args[1] + " to " + c.args[2]);
  }
  return false;
}

// The scene is loaded within this step, so the commands that follow in the same tick already act
// on the new one.
bool ScriptRunner::RunGoto(const ScriptCommand& c) {
  if (!world_.HasScene(c.args[0]))
    Fail(c, "no scene named " + c.args[0]);
  else
    world_.LoadSceneNow(c.args[0]);
  return false;
}

bool ScriptRunner::RunClearPlayed(const ScriptCommand&) {
  world_.Get<AudioSystem>().ClearPlayed();
  world_.Get<Rumble>().Clear();
  return false;
}

bool ScriptRunner::RunQuit(const ScriptCommand&) {
  quit_ = true;
  return false;
}

// ---- inspection

bool ScriptRunner::RunDump(const ScriptCommand& c) {
  std::string json = DumpScene(world_);
  if (c.args.empty()) {
    std::fputs(json.c_str(), stdout);
    return false;
  }
  std::string error;
  std::string path = DataFile(world_, c.args[0], error);
  std::ofstream out(path);
  out << json;
  // The stream is tested after writing, so one message covers a failed open and a failed write; a
  // folder error, if there was one, is added as the likely cause.
  if (!out) Fail(c, "cannot write " + path + (error.empty() ? "" : " (" + error + ")"));
  return false;
}

bool ScriptRunner::RunLog(const ScriptCommand&) {
  for (const Log::Line& l : world_.log.lines())
    std::printf("%s%s\n", l.level == Log::Level::Error ? "error: " : "", l.text.c_str());
  return false;
}

bool ScriptRunner::RunHash(const ScriptCommand&) {
  std::printf("%s\n", SceneHash::Of(world_).Describe(world_.time.frameCount).c_str());
  std::fflush(stdout);
  return false;
}

bool ScriptRunner::RunScreenshot(const ScriptCommand& c) {
  // The second call comes after the frame that took the picture and only ends the command.
  if (phase_++ > 0) return false;
  Renderer* renderer = world_.TryGet<Renderer>();
  if (!renderer) {
    Fail(c, "screenshot " + c.args[0] + ": nothing is drawn in a headless run");
    return false;
  }
  std::string error;
  std::string path = DataFile(world_, c.args[0], error);
  // Given up before the capture is requested, so no frame is spent on a path whose folder could
  // not be made.
  if (!error.empty()) {
    Fail(c, "screenshot " + c.args[0] + ": " + error);
    return false;
  }
  renderer->CaptureNextFrame(path);
  return true;  // the capture is taken when the next frame is drawn
}

bool ScriptRunner::RunContextLoss(const ScriptCommand& c) {
  Renderer* renderer = world_.TryGet<Renderer>();
  if (phase_ == 0) {
    if (!renderer) {
      Fail(c, "contextloss: there is no GL context in a headless run");
      return false;
    }
    repeat_ = c.count;
    phase_ = 1;
  }
  // A count of 2 loses the context on the first and second calls, with a frame after each, and the
  // third call ends the command. A failed loss drops the remaining ones.
  if (repeat_-- <= 0) return false;
  std::string error;
  if (!renderer->window().LoseContext(error)) {
    Fail(c, "contextloss: " + error);
    return false;
  }
  return true;  // the next frame makes everything again on the new context
}

// Used for both the mark and the later growth check, so the two figures are measured alike and
// freed memory still held by the process is not taken for growth.
long ScriptRunner::ResidentKilobytesReturned() {
  ReturnFreedMemory();
  return ResidentKilobytes();
}

bool ScriptRunner::RunMemory(const ScriptCommand&) {
  memoryMark_ = ResidentKilobytesReturned();
  std::printf("resident memory: %ld kB\n", memoryMark_);
  std::fflush(stdout);
  return false;
}

// ---- player input

void ScriptRunner::PointerDown(Vector2 p) {
  pointer_ = p;
  world_.Get<Input>().QueuePointerDown(kScriptFinger, p);
}

void ScriptRunner::PointerUp() {
  world_.Get<Input>().QueuePointerUp(kScriptFinger, pointer_);
}

// The frame between the two steps lets the game see the key held. The release takes no frame of
// its own: the next commands run before the frame that handles it.
bool ScriptRunner::RunKey(const ScriptCommand& c) {
  Input& input = world_.Get<Input>();
  if (phase_++ == 0) {
    input.QueueKeyDown(c.args[0]);
    return true;
  }
  input.QueueKeyUp(c.args[0]);
  return false;
}

// Takes no frame, and the key stays down across later commands until an unhold names it.
bool ScriptRunner::RunHold(const ScriptCommand& c) {
  Input& input = world_.Get<Input>();
  if (c.op == ScriptOp::Hold)
    input.QueueKeyDown(c.args[0]);
  else
    input.QueueKeyUp(c.args[0]);
  return false;
}

// Down, a frame, up, another frame, then done: by the time the next command runs, the game has had
// a frame to act on the release. The target is looked up once, at the press.
bool ScriptRunner::RunTap(const ScriptCommand& c) {
  if (phase_ == 0) {
    Vector2 p;
    std::string error;
    if (c.op == ScriptOp::TapAt) {
      p = CanvasToScreen(world_, c.point);
    } else if (!FindClickTarget(world_, c.args[0], p, error)) {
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

bool ScriptRunner::RunPress(const ScriptCommand& c) {
  if (phase_ > 0) return false;
  const bool down = c.op == ScriptOp::Press;
  Vector2 p;
  std::string error;
  if (!FindPointerTarget(world_, c.args[0], down, p, error)) {
    Fail(c, error);
    return false;
  }
  if (down)
    PointerDown(p);
  else
    PointerUp();
  phase_ = 1;
  return true;
}

// The finger stays down between joystick commands, and a deflection of (0, 0) lifts it. The first
// deflection spends one frame touching the centre and one moving; later ones only move.
bool ScriptRunner::RunJoystick(const ScriptCommand& c) {
  Input& input = world_.Get<Input>();
  if (phase_ == 0) {
    if (c.point.x == 0 && c.point.y == 0) {
      if (joystickHeld_) input.QueuePointerUp(kJoystickFinger, joystickCentre_);
      joystickHeld_ = false;
      phase_ = 2;
      return true;
    }
    phase_ = 1;
    // Centre and radius are looked up when the finger goes down and reused while it is held, so
    // every move is measured from the point first touched.
    if (!joystickHeld_) {
      std::string error;
      if (!FindJoystick(world_, joystickCentre_, joystickRadius_, error)) {
        Fail(c, error);
        return false;
      }
      input.QueuePointerDown(kJoystickFinger, joystickCentre_);
      joystickHeld_ = true;
      return true;
    }
  }
  if (phase_ == 1) {
    // The deflection is a fraction of the radius: centre (200, 100), radius 80 and deflection
    // (0.5, 0) put the finger at (240, 100).
    input.QueuePointerMove(kJoystickFinger, joystickCentre_ + c.point * joystickRadius_);
    phase_ = 2;
    return true;
  }
  return false;
}

bool ScriptRunner::RunSeek(const ScriptCommand& c) {
  if (phase_ == 0) repeat_ = c.op == ScriptOp::Seek ? 1 : c.count;
  if (repeat_ <= 0) return false;
  // True on the first call of each seek, whether phase_ is 0 for a new command or 2 after a target
  // was reached; false while steering goes on.
  const bool start = phase_ != 1;
  phase_ = 1;
  std::string error;
  switch (content_.Seek(world_, c.args[0], c.seconds, start, error)) {
    case SeekStatus::Steering:
      return true;
    case SeekStatus::Failed:
      Fail(c, error);
      return false;
    // Ends the command early without a failure, dropping any seeks left in repeat_.
    case SeekStatus::Over:
      return false;
    case SeekStatus::Reached:
      break;
  }
  // Marks the next call as a fresh start. With two seeks left, reaching the target leaves one and
  // asks for a frame; reaching the next ends the command.
  phase_ = 2;
  return --repeat_ > 0;
}

bool ScriptRunner::RunMonkey(const ScriptCommand& c) {
  if (phase_ == 0) {
    monkey_ = std::make_unique<Monkey>(world_, content_.Monkey(), content_.StoredKeys(), seed_,
                                       Time::FramesFor(c.seconds));
    phase_ = 1;
  }
  const bool playing = monkey_->Step();
  // Findings are drained after every step, including the last, so each is reported as a failure at
  // this command's line before the player is destroyed.
  for (const std::string& finding : monkey_->TakeFindings()) Fail(c, finding);
  if (playing) return true;
  std::printf("%s\n", monkey_->Summary().c_str());
  std::fflush(stdout);
  monkey_.reset();
  return false;
}

// ---- checks

std::string ScriptRunner::Describe(const ScriptCheck& check) const {
  std::string s = check.kind;
  for (const std::string& a : check.args) s += " " + a;
  return s;
}

// Arguments are indexed and converted without checks, so the parser must already have enforced
// their number and form for each kind.
ScriptRunner::Outcome ScriptRunner::Evaluate(const ScriptCheck& c) {
  const std::string& k = c.kind;
  if (k == "scene") return {world_.sceneName() == c.args[0], world_.sceneName()};
  if (k == "active" || k == "inactive") {
    const std::string& t = c.args[0];
    bool active =
        IsClassName(t) ? FindWithClass(world_, t.substr(1)) != nullptr : world_.Find(t) != nullptr;
    // Anything the lookup does not find counts as inactive, a misspelt name included. For
    // inactive, a missing object gives false == false, which holds.
    return {active == (k == "active"), active ? "active" : "inactive"};
  }
  if (k == "text") {
    const std::string& t = c.args[0];
    const Text* text = nullptr;
    if (!IsClassName(t))
      text = FindText(world_, t);
    else if (GameObject* o = FindWithClass(world_, t.substr(1)))
      text = FindTextIn(*o);
    if (!text) return {false, "no text label"};
    return {text->text == c.args[1], "\"" + text->text + "\""};
  }
  if (k == "pref") {
    std::string v = std::to_string(world_.Get<Prefs>().GetInt(c.args[0], 0));
    return {SameValue(c.args[1], v), v};
  }
  if (k == "state") {
    const StateField* f = FindStateField(fields_, c.args[0]);
    std::string v = f ? f->get() : "(unknown)";
    return {SameValue(c.args[1], v), v};
  }
  if (k == "timescale") {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", world_.time.timeScale);
    return {SameValue(c.args[0], buf), buf};
  }
  if (k == "audiopaused") {
    bool p = world_.Get<AudioSystem>().paused();
    return {(c.args[0] == "true") == p, p ? "true" : "false"};
  }
  if (k == "visited") {
    bool v = std::find(visited_.begin(), visited_.end(), c.args[0]) != visited_.end();
    return {v, v ? "visited" : "not visited"};
  }
  if (k == "resting" || k == "drawn" || k == "viewsize") {
    const Renderer* renderer = world_.TryGet<Renderer>();
    // In a headless run all three checks fail, even "resting false", since there is no renderer to
    // ask.
    if (!renderer) return {false, "nothing drawn in a headless run"};
    if (k == "viewsize") {
      const FrameFigures& f = renderer->figures();
      return {f.sceneWidth == std::stoi(c.args[0]) && f.sceneHeight == std::stoi(c.args[1]),
              std::to_string(f.sceneWidth) + " x " + std::to_string(f.sceneHeight)};
    }
    if (k == "resting") {
      const bool r = renderer->rested();
      return {(c.args[0] == "true") == r, r ? "true" : "false"};
    }
    // The frames since the oldest tick looked back to, the one that runs next excluded.
    const size_t frames = std::min(static_cast<size_t>(std::stoi(c.args[1])),
                                   drawnBefore_.empty() ? 0 : drawnBefore_.size() - 1);
    // With samples 10, 11, 11, 12 and two frames asked for, this is 12 minus the sample at index
    // 1, 11, giving "1 of the last 2". Early in a run the window shrinks to the samples there are,
    // and a single sample gives zero frames.
    const int drawn =
        frames == 0 ? 0 : drawnBefore_.back() - drawnBefore_[drawnBefore_.size() - 1 - frames];
    return {drawn == std::stoi(c.args[0]),
            std::to_string(drawn) + " of the last " + std::to_string(frames)};
  }
  if (k == "layout") {
    std::string faults;
    // Every fault is gathered into one string, so a single failure message lists them all.
    for (const std::string& f : LayoutCheck(world_).Faults())
      faults += (faults.empty() ? "" : "; ") + f;
    return {faults.empty(), faults.empty() ? "a layout that holds" : faults};
  }
  if (k == "played") {
    bool p = world_.Get<AudioSystem>().WasPlayed(c.args[0]);
    return {p, p ? "played" : "not played"};
  }
  if (k == "rumbled") {
    bool r = world_.Get<Rumble>().WasPlayed(c.args[0]);
    return {r, r ? "rumbled" : "not rumbled"};
  }
  if (k == "rumbles") {
    std::string n = std::to_string(world_.Get<Rumble>().pulses().size());
    return {SameValue(c.args[0], n), n + " pulses"};
  }
  if (k == "grown") {
    // The mark starts at -1, so a negative value means there is no baseline to measure from.
    if (memoryMark_ < 0) return {false, "no memory command before it"};
    double limit = 0;
    NumberParse::Decimal(c.args[0], limit);
    // Kilobytes to megabytes: a mark of 50000 and a reading of 51536 give 1536 / 1024, shown as
    // "+1.5 MB". Shrinking gives a negative figure, which passes any limit of zero or more. The
    // mark is not moved, so repeated checks measure from the same point.
    const double grown = static_cast<double>(ResidentKilobytesReturned() - memoryMark_) / 1024;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%+.1f MB", grown);
    return {grown <= limit, buf};
  }
  return {false, "unknown check"};
}
