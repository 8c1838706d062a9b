#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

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
  Noise bubbles(29);
  // Swells of about four seconds, a whole number of them, so the loop closes smoothly.
  const float swells = std::max(1.0f, std::round(seconds / 4));
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float x = noise.Next();
    float swell = 0.6f + 0.4f * std::sin(kTau * t * swells / seconds);
    s[i] = deep.Step(x) * 6.0f * swell + hiss.Step(x) * 0.35f;
  }
  // Bubbles: short rising chirps at scattered times.
  for (int b = 0; b < static_cast<int>(seconds * 3); ++b) {
    float start = (bubbles.Next() * 0.5f + 0.5f) * (seconds - 0.1f);
    float freq = 500.0f + (bubbles.Next() * 0.5f + 0.5f) * 900.0f;
    size_t first = static_cast<size_t>(start * kSampleRate);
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

namespace {

// A sine by recurrence (two multiplies a sample, no call to sin): the music has tens of
// millions of oscillator samples to make. In double, so it keeps its pitch over a long note.
class Sine {
 public:
  explicit Sine(float frequency) {
    const double w = kTau * static_cast<double>(frequency) / kSampleRate;
    k_ = 2 * std::cos(w);
    y1_ = std::sin(-w);
    y2_ = std::sin(-2 * w);
  }
  float Next() {
    const double y = k_ * y1_ - y2_;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  double k_, y1_, y2_;
};

float Midi(int note) {
  return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// How a note's loudness goes: up from nothing over `attack` seconds, dying away with the time
// constant `decay` (0 for a held note), and down to nothing over the last `fade` seconds.
struct Shape {
  float attack = 0.004f;
  float decay = 0;
  float fade = 0.05f;
};

// The track as a ring: a note that rings past the end goes on at the start, so the loop has no
// seam to hear, however the notes fall.
class Ring {
 public:
  explicit Ring(std::vector<float>& s) : s_(s) {}

  // `partials` (frequency factor, loudness) of `frequency` from `start` seconds for `length`
  // seconds, shaped by `shape`.
  void Note(float start, float length, float frequency,
            std::initializer_list<std::pair<float, float>> partials, Shape shape) {
    const size_t n = s_.size();
    const size_t first = static_cast<size_t>(start * kSampleRate);
    const size_t count = static_cast<size_t>(length * kSampleRate);
    Sine sines[3] = {Sine(0), Sine(0), Sine(0)};
    float gains[3] = {};
    size_t voices = 0;
    for (auto [factor, gain] : partials) {
      if (voices == 3) break;
      sines[voices] = Sine(frequency * factor);
      gains[voices++] = gain;
    }
    const float rise = 1.0f / (shape.attack * kSampleRate);
    const float fall = 1.0f / (shape.fade * kSampleRate);
    const float keep = shape.decay > 0 ? std::exp(-1.0f / (shape.decay * kSampleRate)) : 1.0f;
    float dying = 1;
    for (size_t i = 0, at = first % n; i < count; ++i, at = at + 1 == n ? 0 : at + 1) {
      float v = 0;
      for (size_t k = 0; k < voices; ++k) v += sines[k].Next() * gains[k];
      const float edge = std::min({1.0f, i * rise, (count - i) * fall});
      s_[at] += v * edge * dying;
      dying *= keep;
    }
  }

 private:
  std::vector<float>& s_;
};

// Chords as MIDI notes, low to high.
struct Chord {
  int notes[3];
};
constexpr Chord kAm{{57, 60, 64}}, kF{{53, 57, 60}}, kC{{60, 64, 67}}, kG{{55, 59, 62}},
    kEm{{52, 55, 59}}, kDm{{50, 53, 57}}, kE{{52, 56, 59}};

// One four-bar phrase: its chords, the arpeggio's eight steps per bar (an index into the chord,
// 3 for its root an octave up, -1 a rest), the bass's notes per bar (start in beats, interval
// above the chord's root in semitones, length in beats) and the melody (MIDI note, start and
// length in beats from the phrase's start; empty for none).
struct BassNote {
  float beat;
  int interval;
  float beats;
};
struct MelodyNote {
  int note;
  float beat;
  float beats;
};
struct Phrase {
  Chord chords[4];
  int arpeggio[8];
  std::vector<BassNote> bass;
  std::vector<MelodyNote> melody;
};

std::vector<Phrase> Score() {
  // A: the tune's home, A minor, F, C, G, the arpeggio going up and back; first alone with the
  // pad and a sparse arpeggio, then with a melody over it.
  const std::vector<BassNote> steady = {{0, 0, 2}, {2, 0, 2}};
  const std::vector<MelodyNote> tuneA = {{76, 0, 2}, {72, 2, 2},  {72, 4, 2}, {69, 6, 2},
                                         {67, 8, 2}, {72, 10, 2}, {71, 12, 4}};
  const std::vector<MelodyNote> tuneA2 = {{76, 0, 2}, {77, 2, 1},  {76, 3, 1}, {72, 4, 4},
                                          {79, 8, 2}, {76, 10, 2}, {74, 12, 4}};
  // B: away from home, F, G, E minor, A minor and on to E major, which leads back; the
  // arpeggio runs through the octave and the bass walks in quarters.
  const std::vector<BassNote> walking = {{0, 0, 1}, {1, 7, 1}, {2, 12, 1}, {3, 7, 1}};
  const std::vector<MelodyNote> tuneB = {{72, 0, 1}, {74, 1, 1},  {76, 2, 2},
                                         {74, 4, 2}, {71, 6, 2},  {71, 8, 1},
                                         {72, 9, 1}, {74, 10, 2}, {76, 12, 4}};
  const std::vector<MelodyNote> tuneB2 = {{77, 0, 2}, {76, 2, 2},  {72, 4, 2}, {76, 6, 2},
                                          {72, 8, 2}, {69, 10, 2}, {68, 12, 4}};
  // A': home again with a falling arpeggio, a pushed bass and the tune an octave's sixth up.
  const std::vector<BassNote> pushed = {{0, 0, 1.5f}, {1.5f, 12, 1}, {3, 7, 1}};
  const std::vector<MelodyNote> tuneA3 = {{81, 0, 2}, {79, 2, 2},  {77, 4, 2}, {76, 6, 2},
                                          {76, 8, 2}, {79, 10, 2}, {74, 12, 4}};
  const int upAndBack[8] = {0, 1, 2, 1, 2, 0, 1, 2};
  const int sparse[8] = {0, -1, 2, -1, 1, -1, 2, -1};
  const int octave[8] = {0, 1, 2, 3, 2, 1, 0, 1};
  const int falling[8] = {3, 2, 1, 0, 3, 2, 1, 2};
  auto phrase = [](std::initializer_list<Chord> chords, const int(&arpeggio)[8],
                   std::vector<BassNote> bass, std::vector<MelodyNote> melody) {
    Phrase p{};
    std::copy(chords.begin(), chords.end(), p.chords);
    std::copy(std::begin(arpeggio), std::end(arpeggio), p.arpeggio);
    p.bass = std::move(bass);
    p.melody = std::move(melody);
    return p;
  };
  return {
      phrase({kAm, kF, kC, kG}, sparse, steady, {}),
      phrase({kAm, kF, kC, kG}, upAndBack, steady, {}),
      phrase({kAm, kF, kC, kG}, upAndBack, steady, tuneA),
      phrase({kAm, kF, kC, kG}, upAndBack, steady, tuneA2),
      phrase({kF, kG, kEm, kAm}, octave, walking, {}),
      phrase({kF, kG, kEm, kAm}, octave, walking, tuneB),
      phrase({kDm, kAm, kF, kG}, octave, walking, tuneB),
      phrase({kDm, kEm, kF, kE}, octave, walking, tuneB2),
      phrase({kAm, kF, kC, kG}, falling, pushed, {}),
      phrase({kAm, kF, kC, kG}, falling, pushed, tuneA3),
      phrase({kAm, kF, kC, kG}, falling, pushed, tuneA2),
      phrase({kAm, kF, kG, kG}, sparse, steady, tuneA),
  };
}

}  // namespace

std::vector<float> Music() {
  // Bars of two seconds, four beats each: a soft pad that carries from chord to chord, a round
  // bass, a plucked arpeggio an octave up and, in some phrases, a bell melody.
  constexpr float kBar = 2.0f, kBeat = kBar / 4, kStep = kBar / 8;
  const std::vector<Phrase> score = Score();
  auto s = Buffer(score.size() * 4 * kBar);
  Ring ring(s);
  for (size_t p = 0; p < score.size(); ++p) {
    const Phrase& phrase = score[p];
    const float phraseStart = p * 4 * kBar;
    for (int bar = 0; bar < 4; ++bar) {
      const Chord& chord = phrase.chords[bar];
      const float start = phraseStart + bar * kBar;
      // The pad swells in over half a second and dies away into the next chord.
      for (int note : chord.notes)
        ring.Note(start, kBar + 0.9f, Midi(note), {{1, 0.07f}, {2.003f, 0.021f}}, {0.5f, 0, 0.9f});
      for (const BassNote& b : phrase.bass) {
        ring.Note(start + b.beat * kBeat, b.beats * kBeat, Midi(chord.notes[0] - 12 + b.interval),
                  {{1, 0.35f}, {2, 0.05f}}, {0.02f, 0.9f, 0.08f});
      }
      for (int step = 0; step < 8; ++step) {
        const int a = phrase.arpeggio[step];
        if (a < 0) continue;
        const int note = (a == 3 ? chord.notes[0] + 12 : chord.notes[a]) + 12;
        ring.Note(start + step * kStep, 0.6f, Midi(note), {{1, 0.3f}, {3, 0.075f}},
                  {0.003f, 0.12f, 0.05f});
      }
    }
    for (const MelodyNote& m : phrase.melody) {
      // A bell rings on a little past its beats.
      ring.Note(phraseStart + m.beat * kBeat, m.beats * kBeat + 0.8f, Midi(m.note),
                {{1, 0.2f}, {2, 0.07f}, {3, 0.03f}}, {0.004f, 0.6f, 0.1f});
    }
  }
  Normalise(s, 0.45f);
  return s;
}

}  // namespace SoundSynth
