// The game's sounds, one table of them: each is synthesised once per run and kept in
// world.resources under its name, so that a scene that loads again does not make its sounds
// again. They can be started on background threads before the first scene needs them: the
// screens' sounds together (the level's alone take over ten milliseconds), and the minutes of
// music on a thread of its own.
#pragma once

class AudioClip;
class World;

enum class Sound {
  Click,
  TypeTick,
  DialogIn,
  DialogOut,
  Eat,
  Coin,
  Barrel,
  WhaleSong,
  Underwater,  // the level's ambience, "Underwater_Audio"
  Fanfare,
  StarChime,
  FailJingle,
  Music,
};

// The sound's clip: made now unless it is made or being made.
AudioClip* SoundClip(World& world, Sound sound);
// Starts synthesising the screens' sounds on a background thread and the music on another,
// unless they are made or being made; the first SoundClip of a menu's sound takes the menus'
// sounds, the first of a level's the level's (making those not started yet itself). The music
// asked for before it is done comes as a clip made later (AudioClip::Later): it plays from its
// start once it is done.
void SynthesiseSoundsAhead(World& world);
