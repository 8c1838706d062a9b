/*
 * Builds the control settings from stored ints, checking each value by itself, so a bad one costs
 * only its own setting.
 */
#include "GameState/ControlSettings.h"

#include "GameState/PrefKeys.h"
#include "platform/prefs/Prefs.h"

namespace {

// A switch stored as 0 or 1; anything else is its default.
bool Switch(const Prefs& prefs, const char* key, bool fallback) {
  // A missing key comes back as the fallback's own 0 or 1; a stored 2 fails both tests and gives
  // the fallback.
  const int v = prefs.GetInt(key, fallback ? 1 : 0);
  return v == 0 || v == 1 ? v == 1 : fallback;
}

}  // namespace

ControlSettings ControlSettings::Read(const Prefs& prefs) {
  ControlSettings s;
  s.leftHanded = Switch(prefs, PrefKeys::LeftHanded, s.leftHanded);
  const int steering = prefs.GetInt(PrefKeys::Steering, static_cast<int>(s.steering));
  // Tested before the cast, so a stored 3 leaves Normal in place.
  if (steering >= 0 && steering < kSteeringCount) s.steering = static_cast<Steering>(steering);
  s.invertRise = Switch(prefs, PrefKeys::InvertRise, s.invertRise);
  s.vibration = Switch(prefs, PrefKeys::Vibration, s.vibration);
  return s;
}

float ControlSettings::SteeringFactor(Steering steering) {
  switch (steering) {
    case Steering::Low:
      return 0.6f;
    case Steering::High:
      return 1.5f;
    case Steering::Normal:
      break;
  }
  return 1;
}
