/*
 * Computes short sounds as sample vectors, each from its own formula over time. A sound function
 * sizes a zeroed buffer, turns the sample index into seconds, fills the buffer with shaped tones,
 * noise or both, and finally scales it to a chosen peak. Because that scaling comes last, the
 * gains inside a function set the balance between its layers, not the final loudness. Noise and
 * filter objects are local and carry state from one sample to the next, so they must be stepped in
 * sample order, and reordering the draws changes the sound.
 */
#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SoundSynth {
namespace {

constexpr float kTau = 6.28318530718f;

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  // The +1 gives seed 0 a starting state of 1. A state of 0 would stay 0 for good, since shifting
  // and xoring zero yields zero.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // State 2147483648 maps to 0. The largest state rounds up to 2^32 as a float, so the top value
    // is exactly 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass, cutoff in Hz.
class LowPass {
 public:
  // The coefficient is the share of the gap to the input closed per sample: a 900 Hz cutoff gives
  // about 0.23, and a higher cutoff moves it towards 1.
  explicit LowPass(float cutoff) : a_(1.0f - std::exp(-kTau * cutoff / kSampleRate)) {}
  float Step(float x) { return y_ += a_ * (x - y_); }

 private:
  float a_;
  float y_ = 0;
};

// The length is cut down to whole samples, so 0.35 s gives 7717. Seconds must not be negative, as
// such a value cannot become a size.
std::vector<float> Buffer(float seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Rises in a straight line to 1 at `attack`, then falls to about 37% after each further `decay`
// seconds. Both branches meet at 1, so there is no jump. Callers must keep t at or above 0,
// because a negative t would yield a negative gain.
float Envelope(float t, float attack, float decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent buffer is left alone, since its peak of 0 would be a divisor.
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

}  // namespace

std::vector<float> Eat() {
  auto s = Buffer(0.35f);
  Noise noise(7);
  LowPass lp(900);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // Multiplying a falling frequency by t doubles the slope that is heard: the pitch is 140 -
    // 400t, so it is 100 Hz at 0.1 s and reaches 0 just as the buffer ends.
    float thumpFreq = 140.0f - 200.0f * t;
    float thump = std::sin(kTau * thumpFreq * t) * Envelope(t, 0.005f, 0.06f);
    float gurgle = lp.Step(noise.Next()) * Envelope(t, 0.01f, 0.09f) *
                   (0.6f + 0.4f * std::sin(kTau * 38.0f * t));
    s[i] = thump * 0.8f + gurgle * 2.5f;
  }
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> Coin() {
  auto s = Buffer(0.45f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The first note is cut at 0.08 s, 0.01 s after the second begins, so the two overlap briefly.
    float first = t < 0.08f ? std::sin(kTau * 1318.5f * t) * Envelope(t, 0.002f, 0.05f) : 0.0f;
    float t2 = t - 0.07f;
    float second = t2 > 0 ? (std::sin(kTau * 1975.5f * t2) + 0.3f * std::sin(kTau * 3951.0f * t2)) *
                                Envelope(t2, 0.002f, 0.12f)
                          : 0.0f;
    s[i] = first * 0.6f + second * 0.7f;
  }
  Normalise(s, 0.7f);
  return s;
}

std::vector<float> Barrel() {
  auto s = Buffer(1.2f);
  const float partials[] = {180.0f, 415.0f, 677.0f, 1012.0f, 1490.0f};
  Noise noise(11);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float v = 0;
    // Higher partials start quieter and die sooner: k = 0 has level 1 and a decay of 0.5 s, k = 4
    // has a third of the level and about 0.15 s.
    for (int k = 0; k < 5; ++k)
      v += std::sin(kTau * partials[k] * t) * Envelope(t, 0.001f, 0.5f / (1 + k * 0.6f)) /
           (1 + k * 0.5f);
    v += noise.Next() * Envelope(t, 0.001f, 0.02f) * 0.5f;
    s[i] = v;
  }
  Normalise(s, 0.8f);
  return s;
}

std::vector<float> Click() {
  auto s = Buffer(0.06f);
  Noise noise(3);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    s[i] =
        (std::sin(kTau * 2200.0f * t) * 0.6f + noise.Next() * 0.4f) * Envelope(t, 0.0005f, 0.008f);
  }
  Normalise(s, 0.6f);
  return s;
}

std::vector<float> TypeTick() {
  auto s = Buffer(0.035f);
  Noise noise(5);
  LowPass lp(3000);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    s[i] = (lp.Step(noise.Next()) * 2.0f + std::sin(kTau * 3400.0f * t) * 0.3f) *
           Envelope(t, 0.0003f, 0.006f);
  }
  Normalise(s, 0.45f);
  return s;
}

std::vector<float> Whoosh(bool in) {
  auto s = Buffer(0.4f);
  Noise noise(in ? 17 : 19);
  // The filter is written out here because its coefficient changes with every sample, while
  // LowPass fixes its own at construction.
  float y = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float u = t / 0.4f;
    float shape =
        in ? std::sin(3.14159f * u) * (1 - u * 0.5f) : std::sin(3.14159f * u) * (0.5f + u * 0.5f);
    // A sweeping band: the cutoff rises for "in" and falls for "out".
    float cutoff = in ? 400 + 2400 * u : 2800 - 2400 * u;
    float a = 1.0f - std::exp(-kTau * cutoff / kSampleRate);
    y += a * (noise.Next() - y);
    s[i] = y * shape;
  }
  Normalise(s, 0.5f);
  return s;
}

std::vector<float> OceanAmbience(float seconds) {
  auto s = Buffer(seconds);
  const size_t n = s.size();
  Noise noise(23);
  LowPass deep(180), hiss(1400);
  // Run the filters once over the loop first so that the loop's start continues its end.
  for (size_t i = 0; i < n; ++i) {
    float x = noise.Next();
    deep.Step(x);
    hiss.Step(x);
  }
  // A generator of its own keeps the bubbles' places independent of how many draws the hiss has
  // used.
  Noise bubbles(29);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float x = noise.Next();
    // Swell periods divide the loop length so the loop closes smoothly.
    float swell = 0.6f + 0.4f * std::sin(kTau * t * 2.0f / seconds);
    s[i] = deep.Step(x) * 6.0f * swell + hiss.Step(x) * 0.35f;
  }
  // Bubbles: short rising chirps at scattered times.
  for (int b = 0; b < static_cast<int>(seconds * 3); ++b) {
    // The draw is mapped to 0..1, and 0.1 s is held back so that a 0.06 s chirp fits before the
    // end. Lengths under a third of a second get no bubbles, so the start cannot be negative.
    float start = (bubbles.Next() * 0.5f + 0.5f) * (seconds - 0.1f);
    float freq = 500.0f + (bubbles.Next() * 0.5f + 0.5f) * 900.0f;
    size_t first = static_cast<size_t>(start * kSampleRate);
    // Chirps are added onto the water and may overlap one another. Their pitch climbs by 12000 Hz
    // per second, so by 720 Hz over the 0.06 s.
    for (size_t i = 0; i < static_cast<size_t>(0.06f * kSampleRate) && first + i < n; ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      s[first + i] +=
          std::sin(kTau * (freq + 6000.0f * t) * t) * Envelope(t, 0.004f, 0.015f) * 0.25f;
    }
  }
  Normalise(s, 0.5f);
  return s;
}

namespace {

// A bell-like note: a sine with a quieter octave and fifth above, struck and ringing out.
float Bell(float frequency, float t, float decay) {
  // Silence before the strike lets callers pass t minus a delay without a check of their own.
  if (t < 0) return 0;
  const float env = Envelope(t, 0.004f, decay);
  return (std::sin(kTau * frequency * t) + 0.35f * std::sin(kTau * 2 * frequency * t) +
          0.15f * std::sin(kTau * 3 * frequency * t)) *
         env;
}

}  // namespace

std::vector<float> Fanfare() {
  auto s = Buffer(1.8f);
  // C5 E5 G5 then the C6 chord, a tenth of a second apart.
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float v = 0;
    // The strikes fall at 0, 0.11 and 0.22 s, and each bell rings on under the next and under the
    // chord at 0.36 s.
    for (int k = 0; k < 3; ++k) v += Bell(notes[k], t - 0.11f * k, 0.25f);
    const float chord = t - 0.36f;
    for (float f : {notes[3], 1318.5f, notes[2]}) v += 0.7f * Bell(f, chord, 0.6f);
    s[i] = v;
  }
  Normalise(s, 0.7f);
  return s;
}

std::vector<float> FailJingle() {
  auto s = Buffer(1.5f);
  const float notes[] = {392.0f, 349.23f, 293.66f};  // G4 F4 D4
  LowPass soft(1600);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float v = 0;
    for (int k = 0; k < 3; ++k) {
      const float u = t - 0.28f * k;
      // A note that has not started yet is skipped, as Envelope needs a time of at least 0.
      if (u < 0) continue;
      // The last note sags by a semitone as it fades.
      const float bend = k == 2 ? std::pow(0.944f, std::min(u / 0.8f, 1.0f)) : 1.0f;
      const float f = notes[k] * bend;
      const float env = Envelope(u, 0.03f, k == 2 ? 0.5f : 0.18f);
      v += (std::sin(kTau * f * u) + 0.5f * std::sin(kTau * 2 * f * u) +
            0.25f * std::sin(kTau * 3 * f * u)) *
           env;
    }
    // One filter runs over the sum of the notes, so it is stepped once per sample even where notes
    // overlap.
    s[i] = soft.Step(v);
  }
  Normalise(s, 0.65f);
  return s;
}

std::vector<float> StarChime() {
  auto s = Buffer(0.6f);
  Noise sparkle(31);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float v = Bell(1760.0f, t, 0.18f) + 0.6f * Bell(2637.0f, t - 0.05f, 0.15f);
    v += sparkle.Next() * Envelope(t, 0.001f, 0.03f) * 0.15f;
    s[i] = v;
  }
  Normalise(s, 0.55f);
  return s;
}

std::vector<float> WhaleSong() {
  auto s = Buffer(2.4f);
  LowPass body(700);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    const float u = t / 2.4f;
    // From 180 Hz up to 420 and back down, slowly, with a little vibrato.
    const float f = 180.0f + 240.0f * std::sin(3.14159f * u) * std::sin(3.14159f * u) +
                    6.0f * std::sin(kTau * 5.0f * t);
    // The phase is summed step by step because the frequency keeps changing; computing f * t
    // instead would make the pitch swing further as t grows. The harmonics use multiples of the
    // same phase and so stay in step with it.
    phase += kTau * f / kSampleRate;
    const float shape = std::sin(3.14159f * u);
    s[i] = body.Step(std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase)) *
           shape;
  }
  Normalise(s, 0.6f);
  return s;
}

std::vector<float> Music() {
  // Four bars of two seconds, A minor, F, C, G: a soft pad, a round bass and a plucked
  // arpeggio. Every note ends inside the loop, so its end runs into its start without a seam.
  constexpr float kBar = 2.0f;
  const float chords[4][3] = {{220.0f, 261.63f, 329.63f},
                              {174.61f, 220.0f, 261.63f},
                              {196.0f, 261.63f, 329.63f},
                              {196.0f, 246.94f, 293.66f}};
  const float bass[4] = {110.0f, 87.31f, 130.81f, 98.0f};
  const int arpeggio[8] = {0, 1, 2, 1, 2, 0, 1, 2};
  auto s = Buffer(4 * kBar);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // The clamp keeps rounding near the end from selecting a fifth bar, which would read past the
    // chord table.
    int bar = std::min(3, static_cast<int>(t / kBar));
    float tb = t - bar * kBar;
    // The pad swells in and out within its bar.
    float pad = 0, swell = std::sin(3.14159f * tb / kBar);
    for (float f : chords[bar])
      pad += std::sin(kTau * f * t) + 0.3f * std::sin(kTau * f * 1.003f * 2 * t);
    // The last factor fades the bass over the bar's final 0.1 s, for example to 0.2 at 0.02 s
    // before the end, so the next bar's root enters from silence.
    float low = std::sin(kTau * bass[bar] * t) * Envelope(tb, 0.02f, 0.9f) *
                std::min(1.0f, (kBar - tb) / 0.1f);
    float pluck = 0;
    const float noteLength = kBar / 8;
    int n = std::min(7, static_cast<int>(tb / noteLength));
    float tn = tb - n * noteLength;
    // The pluck sounds an octave above its chord tone: the first note of the first bar is 220 * 2
    // = 440 Hz. It uses the time since its own start, so each note begins at phase 0.
    float f = chords[bar][arpeggio[n]] * 2;
    pluck = (std::sin(kTau * f * tn) + 0.25f * std::sin(kTau * 3 * f * tn)) *
            Envelope(tn, 0.003f, 0.09f);
    s[i] = pad * 0.07f * swell + low * 0.35f + pluck * 0.3f;
  }
  Normalise(s, 0.45f);
  return s;
}

}  // namespace SoundSynth
