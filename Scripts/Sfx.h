// The game's sound manager: button clicks and sound effects played only while the stored
// effects switch is on, the two sound toggles, and the background music. For now it holds the
// one test every sound effect of the game goes through.
#pragma once

class Prefs;

class Sfx {
 public:
  // Effects are on while the stored int "Sfx" (default 0) reads 0; any other value is off.
  static bool EffectsOn(const Prefs& prefs);
};
