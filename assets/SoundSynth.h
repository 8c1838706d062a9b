// The game's sounds, synthesised from a few oscillators and filtered noise so that nothing has
// to be recorded or downloaded. Every function returns mono float samples in [-1, 1] at
// kSampleRate; the same call always gives the same samples.
#pragma once

#include <vector>

namespace SoundSynth {

inline constexpr int kSampleRate = 22050;

// A wet chomp: a low thump under a short burst of bubbly noise.
std::vector<float> Eat();
// A bright two-note coin ping.
std::vector<float> Coin();
// A hollow metal clang for the oil barrel.
std::vector<float> Barrel();
// A short interface click.
std::vector<float> Click();
// The typewriter's tick, one per character.
std::vector<float> TypeTick();
// Dialog whoosh in and out.
std::vector<float> Whoosh(bool in);
// The level-complete jingle: a rising major arpeggio of soft bells ending on a held chord.
std::vector<float> Fanfare();
// The level-fail jingle: three falling notes on a muted horn, the last one sagging.
std::vector<float> FailJingle();
// A bright sparkling chime for a star landing on the result panel.
std::vector<float> StarChime();
// A whale's call: a slow low moan that swoops up and back, for the showcase flight.
std::vector<float> WhaleSong();
// Underwater ambience that loops without a seam: a low swell, hiss and scattered bubbles.
// Long enough by default that a player does not hear it come round.
std::vector<float> OceanAmbience(float seconds = 24.0f);
// The menus' background music: 96 seconds in three sections (A, B and A' with another
// arpeggio, bass line and melody) that loop without a seam.
std::vector<float> Music();

}  // namespace SoundSynth
