/*
 * Carries out the shared opening and closing of pop-up panels as delayed tweens, and plays their
 * sounds only while effects are on. The slides reach the Tweener through the panel's own world,
 * while the click helpers are handed a world and keep no state. A dialog asks for SlideIn and then
 * InSound; SlideOut ends by sending a message back to the dialog.
 */
#include "Scripts/DialogTransition.h"

#include "Scripts/Sfx.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweener.h"

void DialogTransition::SlideIn(GameObject* panel, GameObject* target,
                               const std::string& completion) const {
  if (!panel) return;
  TweenRef slide = panel->world()
                       .Get<Tweener>()
                       .MoveLocal(panel, Vector3::zero(), kDuration)
                       .SetDelay(kDelay)
                       .SetEase(Ease::OutExpo)
                       .SetIgnoreTimeScale(unscaledTime);
  // With no target or an empty name the panel still slides, but nothing is called at the end.
  if (target && !completion.empty()) slide.SetOnComplete(target, completion);
}

void DialogTransition::SlideOut(GameObject* panel, GameObject* dialog) const {
  if (!panel) return;
  panel->world()
      .Get<Tweener>()
      .MoveLocalY(panel, closingY, kDuration)
      .SetDelay(kDelay)
      .SetEase(Ease::OutExpo)
      .SetIgnoreTimeScale(unscaledTime)
      .SetOnComplete(dialog, "HideDialog");
}

Coroutine DialogTransition::InSoundAfter(bool unscaled, AudioSource* dialogSound,
                                         AudioClip* dialogIn) {
  co_await WaitForTime(kInSoundDelay, unscaled);
  // The switch is read after the wait, so effects turned off within that 0.1 s silence the sound.
  if (dialogSound && dialogIn && Sfx::EffectsOn(dialogSound->world().Get<Prefs>()))
    dialogSound->PlayOneShot(dialogIn);
}

void DialogTransition::Click(World& world, AudioSource* buttonSound) {
  if (buttonSound && Sfx::EffectsOn(world.Get<Prefs>())) buttonSound->Play();
}

void DialogTransition::OutSound(World& world, AudioSource* buttonSound, AudioSource* dialogSound,
                                AudioClip* dialogOut) {
  if (!Sfx::EffectsOn(world.Get<Prefs>())) return;
  if (buttonSound) buttonSound->Play();
  // A one-shot lets the clip play without replacing the source's own clip.
  if (dialogSound && dialogOut) dialogSound->PlayOneShot(dialogOut);
}

AudioSource* DialogTransition::FindButtonSound(World& world) {
  GameObject* object = world.Find("ButtonSound");
  return object ? object->GetComponent<AudioSource>() : nullptr;
}
