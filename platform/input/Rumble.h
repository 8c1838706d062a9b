// Short vibrations of the player's hand: a gamepad's rumble motors or a phone's vibrator. The
// game asks for a pulse by name, length and strength; every pulse asked for is kept in a log
// (the automation's `expect rumbled`), whether or not a device can feel it, as sounds are logged
// whatever the audio device. The window hands the pulses to the devices it has (SDL's game
// controller rumble and haptic devices); headless, and where no device can rumble, nothing is
// felt. Whether the player wants vibration at all is the game's decision, made before it asks.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"

class World;

class Rumble : public Subsystem {
 public:
  struct Pulse {
    std::string name;  // as the game calls it ("SHORT", "LONG")
    float seconds;     // how long the motors run
    float strength;    // in [0, 1]
    double time;       // real seconds since the world started (Time::unscaledTime)
  };
  // What makes a pulse felt: gets its strength in [0, 1] and its length in seconds.
  using Device = std::function<void(float strength, float seconds)>;

  explicit Rumble(World& world) : world_(world) {}

  // Logs the pulse and hands it to the device, if there is one. `seconds` is kept within
  // [0, 5] and `strength` within [0, 1] (NaN as 0).
  void Play(const std::string& name, float seconds, float strength);

  // Pulses so far, oldest first; at least the latest 10000 are kept.
  const std::vector<Pulse>& pulses() const { return pulses_; }
  bool WasPlayed(const std::string& name) const;
  void Clear() { pulses_.clear(); }

  // Installed by the window for as long as it has devices; an empty function removes it.
  void SetDevice(Device device) { device_ = std::move(device); }

 private:
  World& world_;
  Device device_;
  std::vector<Pulse> pulses_;
};
