// The player's own controls, kept in four stored ints (PrefKeys): which hand holds the joystick,
// how fast the whale turns, whether up on the stick dives, and whether the hand feels the game.
// A stored value out of range (a hand-edited file, a key from a later version) reads as the
// default, so a player who never changes them plays with today's controls: joystick on the left,
// normal steering, up rises, vibration on.
#pragma once

class Prefs;

struct ControlSettings {
  enum class Steering { Low = 0, Normal = 1, High = 2 };
  static constexpr int kSteeringCount = 3;

  bool leftHanded = false;
  Steering steering = Steering::Normal;
  bool invertRise = false;
  bool vibration = true;

  static ControlSettings Read(const Prefs& prefs);

  // The turn rate's factor: normal is 1, the whale's own rate.
  static float SteeringFactor(Steering steering);
  float steeringFactor() const { return SteeringFactor(steering); }
};
