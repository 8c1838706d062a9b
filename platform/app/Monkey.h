// The random player behind the automation command `monkey SECONDS`: for that many seconds of
// game time it taps visible, interactable buttons, drags the on-screen joystick, holds elements
// that take a press (the move button) and presses the game's keys, through Input's queues, the
// same paths a player's fingers take, in whatever scene the run is in and wherever its taps lead.
// Its choices come from a generator of its own, seeded by the run's seed: a seed plays the same
// run again, and the game's own random numbers are left alone.
//
// What it promises:
// - It does not end the run by itself: it never taps a button bound to a handler that the game
//   names as quitting, and it leaves a full-screen ad through the ad's close button, at once or
//   after watching it through. While it plays, a URL the game opens is recorded, not handed to
//   the system (that would leave the game for a browser).
// - Every frame and once more at its end it checks that every stored key is one the game keeps,
//   holding a value in its range, and that every error line logged meanwhile is one the game
//   expects. Each finding is reported once; so is an app that quits.
// - It keeps the names of the scenes it has been in, in the order it reached them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app/GameContent.h"
#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

struct UiTarget;
class World;

class Monkey {
 public:
  // Plays for `frames` frames once Step() is called every frame.
  Monkey(World& world, MonkeyRules rules, std::vector<StoredKey> storedKeys, uint64_t seed,
         long frames);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays one frame; true while frames are left. The last call lets go of every finger and key
  // and checks once more.
  bool Step();
  // What the checks found since the last call, one line each.
  std::vector<std::string> TakeFindings();
  // One line: how long it played, what it did, and the scenes it reached.
  std::string Summary() const;
  const std::vector<std::string>& scenesReached() const { return scenes_; }

 private:
  // One finger of the monkey's own, down until the frame `until`.
  struct Finger {
    int id = 0;
    bool down = false;
    long until = 0;
    Vector2 at;
  };

  bool CoveredByAd();
  void Act();
  bool Tap(const std::vector<UiTarget>& targets);
  bool Drag();
  bool Press(const std::vector<UiTarget>& targets);
  void PressKey();
  void KeepDragging();
  void Lift(Finger& finger);
  void LetGo();
  void Check();
  void Report(const std::string& what, const std::string& once);
  double TapWeight(const UiTarget& target) const;
  bool Quits(const UiTarget& target) const;
  // An index drawn with the chances `weights` give (those at 0 or below never), or -1 as size_t
  // when none is above 0.
  size_t Pick(const std::vector<double>& weights);
  // A random number of frames between two lengths of time.
  long Frames(double minSeconds, double maxSeconds);

  World& world_;
  MonkeyRules rules_;
  std::map<std::string, StoredKey> ranges_;
  Random random_;
  std::function<void(const std::string&)> urlHook_;  // the app's, given back at the end

  long frames_;
  long frame_ = 0;
  long nextAction_ = 0;
  Finger tap_, drag_, press_;
  Vector2 dragCentre_;
  float dragRadius_ = 0;
  long dragTurn_ = 0;
  std::string keyDown_;
  long adCloseAt_ = -1;
  std::string lastAction_ = "nothing yet";

  size_t logSeen_ = 0;
  std::vector<std::string> scenes_;
  std::set<std::string> reported_;
  std::vector<std::string> findings_;
  int taps_ = 0, drags_ = 0, presses_ = 0, keys_ = 0, adsClosed_ = 0;
};
