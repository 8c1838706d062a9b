// A component that plays sounds: its own clip (one at a time, restartable, pausable, looping if
// asked) and any number of one-shots on top, which overlap each other and the own clip.
//
// What it promises:
// - Playback runs on real time, whatever the global time scale: a paused game (time scale
//   0.00005) still hears its menu clicks at normal speed. Positions advance at the end of each
//   frame by the frame's real seconds times `pitch`; a sound started during a frame begins to
//   advance in the next one. Nothing advances while the global audio pause is on.
// - `volume`, `pitch`, `loop` and `mute` may change at any time and apply to the sounds already
//   playing, one-shots included (a fade of `volume` fades them too).
// - A source plays only while it is enabled and its object is active in the hierarchy: Play and
//   PlayOneShot are ignored otherwise, and disabling the component or deactivating its object
//   stops everything it plays.
// - With `playOnAwake`, the source plays its clip each time it becomes enabled, the first time
//   included: ambience and the music object come back when their object is switched on again.
// - Changing `clip` while it plays stops the own clip (what plays is always `clip`).
// - A clip still being made (AudioClip::Later) plays from its start once its samples come; until
//   then the source counts as playing it, silent.
// - Sounds are not placed in space: every source is heard at its own volume wherever it is.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // The source's own clip; not owned, must outlive its use here.
  AudioClip* clip = nullptr;
  // Loudness in [0, 1] (values beyond are clamped when heard).
  float volume = 1;
  // Playback speed and pitch together: 2 is an octave up and twice as fast. Values below 0.01
  // play at 0.01 (no reverse playback).
  float pitch = 1;
  // The own clip starts again from the beginning when it ends.
  bool loop = false;
  // Play the own clip every time the source becomes enabled.
  bool playOnAwake = true;
  // Silences the source; its sounds go on (and end) unheard.
  bool mute = false;

  // Plays `clip` from its start, replacing the own clip's sound if it was playing (and lifting a
  // Pause). One-shots go on. Nothing without a clip.
  void Play();
  // Plays `oneShot` once at `volume` × `volumeScale`, alongside everything else the source plays;
  // the own clip is not touched. `oneShot` is not owned and must outlive the sound. Asked for
  // while this source is paused or the global audio pause is on, it is logged but not played.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
  // Ends the own clip and every one-shot of this source.
  void Stop();
  // Holds the own clip and the one-shots where they are (nothing when nothing plays); UnPause
  // goes on from there.
  void Pause();
  void UnPause();
  // True while the own clip plays: false when it was never started, has ended (not looping),
  // was stopped or is paused. One-shots do not count. The global audio pause leaves it true.
  bool isPlaying() const;
  // Seconds into the own clip (0 when stopped).
  float time() const;
  // One-shots still sounding (for tests and tools).
  size_t oneShotCount() const { return oneShots_.size(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Sound {
    AudioClip* clip = nullptr;
    double position = 0;    // seconds into the clip
    float volumeScale = 1;  // one-shots only
    int startFrame = -1;    // frame in which it started; it advances from the next one
    uint64_t id = 0;        // unique per start, so the device can tell a restart
  };

  // The audio system this source is registered with, registering it first if needed.
  AudioSystem& System();
  // Called by the system at the end of each frame that is not globally paused.
  void Advance(double seconds, int frame);
  // The system is going away: forget it and fall silent.
  void Detach();
  // A fresh sound of `sound` from its start (not named Start: that is the component's life cycle).
  Sound StartSound(AudioClip* sound, float volumeScale);
  // The own clip is started (paused or not) and still the one in `clip`.
  bool ownSounding() const;
  float heardVolume() const;
  float heardPitch() const;

  AudioSystem* system_ = nullptr;
  uint64_t registration_ = 0;  // id of the current registration, for the device
  Sound own_;
  bool playing_ = false;
  bool paused_ = false;
  bool warnedNullClip_ = false;
  std::vector<Sound> oneShots_;
};
