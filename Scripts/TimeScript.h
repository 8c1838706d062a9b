// The countdown of a career level, on the object named "Time". It shows the level's time limit
// as minutes:seconds, starts with the whale's first swim (the named message "StartTimer") and,
// when the time is used up, marks the level failed, shows "00:00" and hands over to the level
// controller's time-up sequence, exactly once. A completed or failed level freezes the label.
//
// The label rounds the remaining time to whole seconds once and then splits it into minutes
// and seconds, so 119.6 s reads "02:00" and 59.4 s "00:59" (splitting first and rounding the
// seconds alone would show "01:60"). Counts on scaled time, so the paused game stops it.
#pragma once

#include <string>

#include "platform/core/Component.h"

class LevelManagerScript;
class Text;

class TimeScript : public Component {
 public:
  Text* timeText = nullptr;
  float gameTime = 0;  // seconds left; set from the level table before the first frame
  LevelManagerScript* levelManager = nullptr;
  bool start = false;  // the countdown is running

  void Start() override;
  void Update() override;

  // Starts the countdown (the whale's first press of the move button).
  void StartTimer();
  // Gives a run-out countdown `seconds` more (from zero) and starts it again.
  void AddTime(float seconds);

  // "mm:ss" for `seconds` left; negative times read "00:00".
  static std::string FormatTime(float seconds);

  const MethodTable& Methods() const override;

 private:
  void ShowTime();
};
