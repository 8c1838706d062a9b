/*
 * Plays a screen's sound effects, keeps the background music in step with its switch and flips the
 * stored sound switches. Awake has to run first, since it finds the shared audioSource and the
 * music. The effects switch is read when a sound is requested, so turning it off does not cut a
 * sound already playing. Both switches store 1 for off, which makes a missing entry mean on.
 */
#include "Scripts/Sfx.h"

#include "GameState/PrefKeys.h"
#include "Scripts/MusicObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

bool Sfx::EffectsOn(const Prefs& prefs) {
  return prefs.GetInt(PrefKeys::Sfx, 0) == 0;
}

namespace {
bool EffectsOnIn(World& world) {
  return Sfx::EffectsOn(world.Get<Prefs>());
}
}  // namespace

void Sfx::Awake() {
  audioSource = GetComponent<AudioSource>();
  // Comes before the music part, whose early returns would otherwise leave the buttons unset.
  SetSfxAndMfxButtons();
  GameObject* found = world().FindWithTag(MusicObject::kTag);
  // A screen without music stops what an earlier screen left playing. `music` stays null there, so
  // MfxClicked only flips the stored switch.
  if (!playBgMusic) {
    if (found)
      if (auto* source = found->GetComponent<AudioSource>()) source->Stop();
    return;
  }
  if (!found) found = MusicObject::Create(world());
  if (!found) return;  // the template is missing: logged, and the screen stays silent
  music = found->GetComponent<AudioSource>();
  if (!music) return;
  // A newly created music object is already playing, so with music off it must be stopped here.
  // One still playing from the last screen is left alone rather than started over.
  if (world().Get<Prefs>().GetInt(PrefKeys::Mfx, 0) != 0)
    music->Stop();
  else if (!music->isPlaying())
    music->Play();
}

void Sfx::SetSfxAndMfxButtons() {
  Prefs& prefs = world().Get<Prefs>();
  if (prefs.GetInt(PrefKeys::Sfx, 0) == 1 && sfxBtn) sfxBtn->sprite = sfxDisabled;
  if (prefs.GetInt(PrefKeys::Mfx, 0) == 1 && mfxBtn) mfxBtn->sprite = mfxDisabled;
}

void Sfx::PlayButtonSound() {
  PlaySoundEffect(buttonSound);
}

// The argument is ignored; this is the overload listed in Methods.
void Sfx::PlayButtonSound(const std::string&) {
  PlayButtonSound();
}

void Sfx::PlaySoundEffect(AudioClip* clip) {
  if (EffectsOnIn(world()) && audioSource && clip) audioSource->PlayOneShot(clip);
}

void Sfx::PlaySoundEffect(const std::string&, AudioClip* clip) {
  PlaySoundEffect(clip);
}

// Puts the clip on the shared source, in place of the one it held.
void Sfx::PlaySound(AudioClip* clip) {
  if (!EffectsOnIn(world()) || !audioSource) return;
  audioSource->clip = clip;
  audioSource->Play();
}

// The effects switch is tested now, not when the delay ends: a sound already scheduled still plays
// if effects are switched off meanwhile.
void Sfx::PlaySoundEffect(AudioClip* clip, float delay) {
  if (!EffectsOnIn(world()) || !audioSource || !clip) return;
  AudioSource* source = audioSource;
  world().Get<Tweener>().DelayedCall(&gameObject(), delay,
                                     [source, clip] { source->PlayOneShot(clip); });
}

// Adds a separate source on each call, so a loop can be controlled without touching the shared
// one. The result is never null: with effects off the caller gets a silent source without a clip.
AudioSource* Sfx::PlaySoundEffect(AudioClip* clip, bool loop) {
  auto* source = gameObject().AddComponent<AudioSource>();
  source->playOnAwake = false;
  if (!EffectsOnIn(world())) return source;
  source->clip = clip;
  source->loop = loop;
  source->Play();
  return source;
}

void Sfx::PlaySoundEffectFade(AudioClip* clip, float startVal, float endVal, float duration,
                              bool loop) {
  if (!EffectsOnIn(world()) || !audioSource) return;
  // Set before playback starts, so the sound does not begin at the old volume.
  audioSource->volume = startVal;
  if (loop) {
    audioSource->loop = true;
    audioSource->clip = clip;
    audioSource->Play();
  } else if (clip) {
    audioSource->PlayOneShot(clip);
  }
  // With no restoring at the end, the shared source stays at endVal after the fade.
  FadeVolume(startVal, endVal, duration, false);
}

void Sfx::FadeOutSoundEffect() {
  if (audioSource) FadeVolume(1, 0, 0.15f, true);
}

// Callers must have checked audioSource, as the callbacks use it without a test. The change is
// linear: FadeOutSoundEffect, going from 1 to 0 in 0.15 s, passes 0.5 at 0.075 s.
void Sfx::FadeVolume(float from, float to, float seconds, bool restoreAtEnd) {
  AudioSource* source = audioSource;
  TweenRef fade = world()
                      .Get<Tweener>()
                      .Value(&gameObject(), from, to, seconds)
                      .SetEase(Ease::Linear)
                      .SetOnUpdate([source](float v) { source->volume = v; });
  // Back to full volume, or later sounds on the shared source would stay inaudible.
  if (restoreAtEnd) fade.SetOnComplete([source] { source->volume = 1; });
}

void Sfx::PauseSoundEffect() {
  if (audioSource) audioSource->Pause();
}

void Sfx::ResumeSoundEffect() {
  if (audioSource) audioSource->UnPause();
}

void Sfx::StopSoundEffect() {
  if (audioSource) audioSource->Stop();
}

void Sfx::StopAllSoundEffect() {
  // Also reaches the sources added by the looping PlaySoundEffect, which StopSoundEffect does not.
  for (AudioSource* source : gameObject().GetComponents<AudioSource>()) source->Stop();
}

bool Sfx::FlipSwitch(Prefs& prefs, const char* key, Image* button, const Sprite* onLook,
                     const Sprite* offLook) {
  // `on` is the state after the flip: a stored 1 means off, so it becomes 0 and the result is
  // true. Any other stored value becomes 1 and gives false.
  const bool on = prefs.GetInt(key, 0) == 1;
  prefs.SetInt(key, on ? 0 : 1);
  if (button) button->sprite = on ? onLook : offLook;
  return on;
}

void Sfx::SfxClicked() {
  // The click is heard as effects come on; switching them off is silent.
  if (FlipSwitch(world().Get<Prefs>(), PrefKeys::Sfx, sfxBtn, sfxEnabled, sfxDisabled) &&
      audioSource && buttonSound)
    audioSource->PlayOneShot(buttonSound);
}

void Sfx::MfxClicked() {
  const bool on = FlipSwitch(world().Get<Prefs>(), PrefKeys::Mfx, mfxBtn, mfxEnabled, mfxDisabled);
  if (!music) return;
  if (on)
    music->Play();
  else
    music->Stop();
}

const MethodTable& Sfx::Methods() const {
  // The cast picks one of the two PlayButtonSound overloads; the bare name would be ambiguous.
  static const MethodTable table{
      Method("PlayButtonSound",
             static_cast<void (Sfx::*)(const std::string&)>(&Sfx::PlayButtonSound)),
      Method("SfxClicked", &Sfx::SfxClicked),
      Method("MfxClicked", &Sfx::MfxClicked),
      Method("PauseSoundEffect", &Sfx::PauseSoundEffect),
      Method("ResumeSoundEffect", &Sfx::ResumeSoundEffect),
      Method("StopSoundEffect", &Sfx::StopSoundEffect),
      Method("StopAllSoundEffect", &Sfx::StopAllSoundEffect),
      Method("FadeOutSoundEffect", &Sfx::FadeOutSoundEffect)};
  return table;
}
