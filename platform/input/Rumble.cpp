#include "platform/input/Rumble.h"

#include <algorithm>

#include "platform/core/World.h"

namespace {
constexpr size_t kKeptPulses = 10000;
constexpr float kLongestPulse = 5;

// Within [0, most]; NaN is 0.
float Within(float v, float most) {
  return v > 0 ? std::min(v, most) : 0.0f;
}
}  // namespace

void Rumble::Play(const std::string& name, float seconds, float strength) {
  seconds = Within(seconds, kLongestPulse);
  strength = Within(strength, 1);
  // Trimmed in halves so that a long session pays for the copy rarely.
  if (pulses_.size() >= 2 * kKeptPulses)
    pulses_.erase(pulses_.begin(), pulses_.begin() + static_cast<std::ptrdiff_t>(kKeptPulses));
  pulses_.push_back({name, seconds, strength, world_.time.unscaledTime});
  if (device_) device_(strength, seconds);
}

bool Rumble::WasPlayed(const std::string& name) const {
  return std::any_of(pulses_.begin(), pulses_.end(),
                     [&](const Pulse& p) { return p.name == name; });
}
