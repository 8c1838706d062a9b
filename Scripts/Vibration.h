// The pulses the player's hand feels, when the stored vibration switch is on (ControlSettings):
// a short one when the whale eats a fish or takes a coin, a long one when a level is won or
// lost. They go to the engine's Rumble, which logs them by name ("SHORT", "LONG") and hands them
// to a gamepad's motors or the phone's vibrator, where there is one.
#pragma once

class World;

namespace Vibration {

inline constexpr const char* kShort = "SHORT";
inline constexpr const char* kLong = "LONG";

// A bite or a pickup.
void Short(World& world);
// The end of a level.
void Long(World& world);

}  // namespace Vibration
