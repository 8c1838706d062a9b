/*
 * Counts a level's time down and turns it into a label. Start loads the limit, StartTimer or
 * AddTime lets Update run it down, and the shared flags in Constansts stop it.
 */
#include "Scripts/TimeScript.h"

#include <algorithm>

#include "GameState/Constansts.h"
#include "GameState/LevelsData.h"
#include "Scripts/LevelManagerScript.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Text.h"

std::string TimeScript::FormatTime(float seconds) {
  const double whole = seconds > 0 ? Mathf::RoundHalfAway(seconds) : 0;
  const double minutes = std::floor(whole / 60);
  return NumberFormat::TwoDigits(minutes) + ":" + NumberFormat::TwoDigits(whole - minutes * 60);
}

void TimeScript::Start() {
  LevelsData data;
  gameTime = data.GetLevelTime(Constansts::levelNum - 1);
  ShowTime();
}

void TimeScript::Update() {
  if (Constansts::isLevelComplete || Constansts::isLevelFail || !start) return;
  gameTime -= world().time.deltaTime;
  ShowTime();
  if (gameTime <= 0) {
    // Set before the call, so the guard at the top of Update keeps LevelFailed from being called
    // again next frame.
    Constansts::isLevelFail = true;
    if (timeText) timeText->text = "00:00";
    if (levelManager) levelManager->LevelFailed();
  }
}

void TimeScript::StartTimer() {
  start = true;
}

void TimeScript::AddTime(float seconds) {
  // The last frame can overshoot zero: from -0.02, adding 30 gives 30, not 29.98. The caller must
  // clear isLevelFail, or Update stays frozen.
  gameTime = std::max(gameTime, 0.0f) + seconds;
  start = true;
  ShowTime();
}

void TimeScript::ShowTime() {
  if (timeText) timeText->text = FormatTime(gameTime);
}

const MethodTable& TimeScript::Methods() const {
  static const MethodTable table{Method("StartTimer", &TimeScript::StartTimer)};
  return table;
}
