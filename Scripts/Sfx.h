// The sound manager of a menu screen. It plays the screen's clicks and effects through the audio
// source on its own object, but only while the stored sound-effects switch "Sfx" reads 0; it
// shows the two stored switches on the screen's toggle buttons and flips them when those are
// pressed; and it makes sure the persistent background music exists, playing or stopped by the
// stored music switch "Mfx" and by whether the screen wants music at all (`playBgMusic`).
//
// Play operations treat any non-zero "Sfx" as off; the toggles and the button looks test for 1
// only, so a stored 2 silences effects, keeps the enabled look, and the first toggle writes 1.
// The music object comes from the template "Prefabs/Music", tagged "Music", is made persistent
// and named "Music" the first time a screen that wants music finds none, even with music off,
// so that a later toggle has something to play. A screen that wants music starts it only when
// it is not already playing, so the tune runs on across screens instead of starting over.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class Image;
class Prefs;
struct Sprite;

class Sfx : public Component {
 public:
  Image* sfxBtn = nullptr;  // may be absent
  Image* mfxBtn = nullptr;  // may be absent
  const Sprite* sfxEnabled = nullptr;
  const Sprite* sfxDisabled = nullptr;
  const Sprite* mfxEnabled = nullptr;
  const Sprite* mfxDisabled = nullptr;
  AudioClip* buttonSound = nullptr;  // the click; not owned
  bool playBgMusic = true;

  // Effects are on while the stored int "Sfx" (default 0) reads 0; any other value is off. Every
  // sound effect of the game goes through this test.
  static bool EffectsOn(const Prefs& prefs);
  // Flips the stored switch `key` ("Sfx" or "Mfx") as every toggle of the game does: 1 (off)
  // becomes 0 (on), any other value 1; `button` (may be null) takes the look of the new state.
  // Returns whether the switch is on now.
  static bool FlipSwitch(Prefs& prefs, const char* key, Image* button, const Sprite* onLook,
                         const Sprite* offLook);

  void Awake() override;

  void PlayButtonSound();
  // The label lets a button in the scene pass an event name; it is not used.
  void PlayButtonSound(const std::string& logEvent);
  void PlaySoundEffect(AudioClip* clip);
  void PlaySoundEffect(const std::string& logEvent, AudioClip* clip);
  // Makes `clip` the source's own clip and plays it, replacing what it played.
  void PlaySound(AudioClip* clip);
  // A one-shot after `delay` seconds; the switch is read now, not when the delay ends.
  void PlaySoundEffect(AudioClip* clip, float delay);
  // A new source on this object, playing `clip` (looping if asked) when effects are on; it is
  // added and returned whatever the switch, silent and unconfigured when effects are off.
  AudioSource* PlaySoundEffect(AudioClip* clip, bool loop);
  // Starts `clip` at volume `startVal` and glides the source's volume to `endVal`, where it stays.
  void PlaySoundEffectFade(AudioClip* clip, float startVal, float endVal, float duration,
                           bool loop);
  void PauseSoundEffect();
  void ResumeSoundEffect();
  void StopSoundEffect();
  // Stops every source on this object, those added by PlaySoundEffect(clip, loop) included.
  void StopAllSoundEffect();
  // Dips the source to silence over 0.15 s and back to full volume; nothing is stopped.
  void FadeOutSoundEffect();

  void SfxClicked();
  void MfxClicked();

  const MethodTable& Methods() const override;

 private:
  void SetSfxAndMfxButtons();
  void FadeVolume(float from, float to, float seconds, bool restoreAtEnd);

  AudioSource* audioSource = nullptr;
  AudioSource* music = nullptr;
};
