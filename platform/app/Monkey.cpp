#include "platform/app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/ads/AdOverlay.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiAutomation.h"

namespace {

// The monkey's fingers, clear of the mouse (0), real touches and the script's own (1000, 1001).
constexpr int kTapFinger = 1010;
constexpr int kDragFinger = 1011;
constexpr int kPressFinger = 1012;

// How often each kind of action is picked while it is possible; a key's weight is the game's.
constexpr double kTapWeight = 1;
constexpr double kDragWeight = 0.5;
constexpr double kPressWeight = 0.5;

constexpr size_t kNone = static_cast<size_t>(-1);

// Beyond this many findings the run is broken anyway; the rest are counted, not listed.
constexpr size_t kMaxFindings = 50;

// Mixed into the run's seed, so that the monkey's numbers are not the game's.
constexpr uint64_t kSeedSalt = 0x6d6f6e6b6579ull;

// The method of a handler as scripts write it: "LevelClicked" of "LevelClicked(3)".
std::string MethodOf(const std::string& handler) {
  return handler.substr(0, handler.find('('));
}

}  // namespace

Monkey::Monkey(World& world, MonkeyRules rules, std::vector<StoredKey> storedKeys, uint64_t seed,
               long frames)
    : world_(world),
      rules_(std::move(rules)),
      random_(seed ^ kSeedSalt),
      frames_(frames),
      logSeen_(world.log.lines().size()) {
  for (StoredKey& k : storedKeys) ranges_[k.key] = k;
  tap_.id = kTapFinger;
  drag_.id = kDragFinger;
  press_.id = kPressFinger;
  Log& log = world_.log;
  urlHook_ = std::move(world_.application.openUrlHook);
  world_.application.openUrlHook = [&log](const std::string& url) {
    log.Info("monkey: not opening " + url);
  };
}

Monkey::~Monkey() {
  world_.application.openUrlHook = std::move(urlHook_);
}

bool Monkey::Step() {
  if (world_.application.quitRequested)
    Report("the app quit after " + lastAction_ + " (a quit the game does not name)", "quit");
  if (std::find(scenes_.begin(), scenes_.end(), world_.sceneName()) == scenes_.end())
    scenes_.push_back(world_.sceneName());
  Check();
  if (frame_ >= frames_) {
    LetGo();
    return false;
  }
  if (!keyDown_.empty()) {
    world_.Get<Input>().QueueKeyUp(keyDown_);
    keyDown_.clear();
  }
  if (tap_.down) Lift(tap_);
  if (press_.down && frame_ >= press_.until) Lift(press_);
  if (drag_.down) KeepDragging();
  if (!CoveredByAd() && frame_ >= nextAction_) Act();
  ++frame_;
  return true;
}

// A full-screen ad covers everything: the monkey lets go and, after a while, closes it.
bool Monkey::CoveredByAd() {
  AdOverlay* overlay = world_.TryGet<AdOverlay>();
  if (!overlay || !overlay->showing()) {
    adCloseAt_ = -1;
    return false;
  }
  if (adCloseAt_ < 0) {
    LetGo();
    // Mostly as soon as the close button is there, now and then after a rewarded video's end.
    const float watch = random_.value() < 0.7f ? 0.5f : AdOverlay::kRewardedLength + 1;
    adCloseAt_ = frame_ + Frames(AdOverlay::kCloseAfter, AdOverlay::kCloseAfter + watch);
  }
  Vector2 close;
  std::string error;
  if (frame_ >= adCloseAt_ && !tap_.down &&
      FindClickTarget(world_, "CloseAdClicked", close, error)) {
    world_.Get<Input>().QueuePointerDown(tap_.id, close);
    tap_.down = true;
    tap_.at = close;
    lastAction_ = "closing an ad";
    ++adsClosed_;
  }
  return true;
}

void Monkey::Act() {
  std::vector<UiTarget> taps = FindClickTargets(world_);
  std::erase_if(taps, [this](const UiTarget& t) { return Quits(t); });
  std::vector<UiTarget> presses;
  if (!press_.down) presses = FindPressTargets(world_);

  // Every possible action with its weight; the keys follow the three kinds of finger. Taps weigh
  // as much as the most wanted button: a screen with only a banner to tap is for steering.
  double tapWeight = 0;
  for (const UiTarget& t : taps) tapWeight = std::max(tapWeight, kTapWeight * TapWeight(t));
  std::vector<double> weights{tapWeight, drag_.down ? 0 : kDragWeight,
                              presses.empty() ? 0 : kPressWeight};
  for (const auto& [key, weight] : rules_.keys) weights.push_back(weight);
  const size_t choice = Pick(weights);
  bool acted = choice != kNone;
  if (choice == 0) acted = Tap(taps);
  if (choice == 1) acted = Drag();
  if (choice == 2) acted = Press(presses);
  if (choice >= 3 && acted) {
    keyDown_ = rules_.keys[choice - 3].first;
    world_.Get<Input>().QueueKeyDown(keyDown_);
    lastAction_ = "the key " + keyDown_;
    ++keys_;
  }
  // A player's hand rests between actions, now and then for longer, so that timers run out.
  nextAction_ = frame_ + (random_.value() < 0.1f ? Frames(1, 4) : Frames(0.1, 0.7));
  if (!acted) nextAction_ = frame_ + Frames(0.1, 0.3);
}

bool Monkey::Tap(const std::vector<UiTarget>& targets) {
  std::vector<double> weights;
  for (const UiTarget& t : targets) weights.push_back(TapWeight(t));
  const UiTarget& t = targets[Pick(weights)];
  world_.Get<Input>().QueuePointerDown(tap_.id, t.screenPoint);
  tap_.down = true;
  tap_.at = t.screenPoint;
  lastAction_ = "tapping " + (t.handlers.empty() ? std::string("a button") : t.handlers.front());
  ++taps_;
  return true;
}

bool Monkey::Drag() {
  std::string error;
  if (!FindJoystick(world_, dragCentre_, dragRadius_, error)) return false;
  world_.Get<Input>().QueuePointerDown(drag_.id, dragCentre_);
  drag_.down = true;
  drag_.at = dragCentre_;
  drag_.until = frame_ + Frames(0.3, 4);
  dragTurn_ = frame_ + 1;
  lastAction_ = "dragging the joystick";
  ++drags_;
  return true;
}

// The finger stays on the stick and now and then swings it somewhere else, past its rim too.
void Monkey::KeepDragging() {
  if (frame_ >= drag_.until) {
    Lift(drag_);
    return;
  }
  if (frame_ < dragTurn_) return;
  const float angle = random_.Range(0.0f, 6.2831853f);
  const float reach = random_.Range(0.2f, 1.3f) * dragRadius_;
  drag_.at = dragCentre_ + Vector2{std::cos(angle), std::sin(angle)} * reach;
  world_.Get<Input>().QueuePointerMove(drag_.id, drag_.at);
  dragTurn_ = frame_ + Frames(0.2, 1.5);
}

bool Monkey::Press(const std::vector<UiTarget>& targets) {
  const UiTarget& t =
      targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))];
  world_.Get<Input>().QueuePointerDown(press_.id, t.screenPoint);
  press_.down = true;
  press_.at = t.screenPoint;
  press_.until = frame_ + Frames(0.2, 5);
  lastAction_ = "holding " + (t.handlers.empty() ? std::string("an element") : t.handlers.front());
  ++presses_;
  return true;
}

void Monkey::Lift(Finger& finger) {
  if (!finger.down) return;
  world_.Get<Input>().QueuePointerUp(finger.id, finger.at);
  finger.down = false;
}

void Monkey::LetGo() {
  Lift(tap_);
  Lift(drag_);
  Lift(press_);
  if (!keyDown_.empty()) world_.Get<Input>().QueueKeyUp(keyDown_);
  keyDown_.clear();
}

double Monkey::TapWeight(const UiTarget& target) const {
  for (const std::string& handler : target.handlers)
    for (const auto& [method, weight] : rules_.tapWeights)
      if (MethodOf(handler) == method) return weight;
  return 1;
}

bool Monkey::Quits(const UiTarget& target) const {
  for (const std::string& handler : target.handlers)
    for (const std::string& quit : rules_.quitHandlers)
      if (MethodOf(handler) == quit) return true;
  return false;
}

size_t Monkey::Pick(const std::vector<double>& weights) {
  double total = 0;
  for (double w : weights) total += std::max(0.0, w);
  if (total <= 0) return kNone;
  double pick = random_.value() * total;
  size_t last = kNone;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (pick < weights[i]) return i;
    pick -= weights[i];
    last = i;
  }
  return last;  // the top of the range, where rounding leaves nothing over
}

long Monkey::Frames(double minSeconds, double maxSeconds) {
  return std::max(1L, Time::FramesFor(random_.Range(static_cast<float>(minSeconds),
                                                    static_cast<float>(maxSeconds))));
}

// ---- checks

void Monkey::Check() {
  const Prefs& prefs = world_.Get<Prefs>();
  for (const std::string& key : prefs.Keys()) {
    const int value = prefs.GetInt(key, 0);
    auto it = ranges_.find(key);
    if (it == ranges_.end()) {
      Report("stored key \"" + key + "\" (" + std::to_string(value) + ") is none the game keeps",
             "key " + key);
    } else if (value < it->second.min || value > it->second.max) {
      Report("stored \"" + key + "\" is " + std::to_string(value) + ", outside " +
                 std::to_string(it->second.min) + " to " + std::to_string(it->second.max) +
                 " (after " + lastAction_ + ")",
             "key " + key);
    }
  }
  const std::vector<Log::Line>& lines = world_.log.lines();
  if (logSeen_ > lines.size()) logSeen_ = 0;  // the log was cleared meanwhile
  for (; logSeen_ < lines.size(); ++logSeen_) {
    const Log::Line& line = lines[logSeen_];
    if (line.level != Log::Level::Error) continue;
    bool expected = false;
    for (const std::string& part : rules_.expectedErrors)
      expected = expected || line.text.find(part) != std::string::npos;
    if (!expected) Report("unexpected error in the log: " + line.text, "log " + line.text);
  }
}

void Monkey::Report(const std::string& what, const std::string& once) {
  if (!reported_.insert(once).second) return;
  if (reported_.size() <= kMaxFindings)
    findings_.push_back(what);
  else if (reported_.size() == kMaxFindings + 1)
    findings_.push_back("more findings follow; only the first " + std::to_string(kMaxFindings) +
                        " are listed");
}

std::vector<std::string> Monkey::TakeFindings() {
  return std::exchange(findings_, {});
}

std::string Monkey::Summary() const {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(frame_) / Time::gameFrameRate);
  std::string s = "monkey: " + std::string(seconds) + " s, " + std::to_string(taps_) + " taps, " +
                  std::to_string(drags_) + " drags, " + std::to_string(presses_) + " holds, " +
                  std::to_string(keys_) + " keys, " + std::to_string(adsClosed_) +
                  " ads closed; scenes reached:";
  for (size_t i = 0; i < scenes_.size(); ++i) s += (i ? ", " : " ") + scenes_[i];
  return s;
}
