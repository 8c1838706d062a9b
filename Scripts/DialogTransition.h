// How the game's pop-up dialogs open and close, written once; each dialog keeps one of these
// with its own parameters and calls it from its own methods (PlayDialogSound, HideDialog, ...).
//
// - Slide-in: the panel glides to its local origin in 0.55 s after 0.2 s, exponential ease-out,
//   then (if asked) the named completion call goes to a given object.
// - Slide-out: the panel glides down to local y `closingY` (x and z kept) with the same timing,
//   then "HideDialog" goes to the dialog's own object. Any slide of a panel replaces the one
//   still pending or running on it, completion and all, so a panel closed while it opens
//   reverses from where it is and only the closing completion runs.
// - In-sound: 0.1 s after the slide-in is asked for, when effects are on, the dialog's clip as a
//   one-shot on the dialog's own source. Out-sound: the click, then the closing clip.
// - Clicks: the button-click source played from its start, when effects are on.
//
// Every motion and wait runs on scaled time, slowing with the global time scale, unless
// `unscaledTime` is set: the pause menu and its confirmations use it so that they open and
// close at their normal speed while the level behind them is frozen.
#pragma once

#include <string>

#include "platform/core/Coroutine.h"

class AudioClip;
class AudioSource;
class GameObject;
class World;

struct DialogTransition {
  static constexpr float kDelay = 0.2f;
  static constexpr float kDuration = 0.55f;
  static constexpr float kInSoundDelay = 0.1f;

  float closingY = -620;
  bool unscaledTime = false;

  // Slides `panel` to its local origin; `completion` (if any) is then sent to `target`.
  void SlideIn(GameObject* panel, GameObject* target = nullptr,
               const std::string& completion = "") const;
  // Slides `panel` down to `closingY`; then "HideDialog" goes to `dialog`.
  void SlideOut(GameObject* panel, GameObject* dialog) const;
  // The in-sound sequence; start it on the dialog component right after the slide-in.
  Coroutine InSound(AudioSource* dialogSound, AudioClip* dialogIn) const {
    return InSoundAfter(unscaledTime, dialogSound, dialogIn);
  }

  // The click: `buttonSound` from its start when effects are on.
  static void Click(World& world, AudioSource* buttonSound);
  // The click, then `dialogOut` as a one-shot on `dialogSound`, when effects are on.
  static void OutSound(World& world, AudioSource* buttonSound, AudioSource* dialogSound,
                       AudioClip* dialogOut);
  // The click source of the outcome and rate dialogs: the audio source of the object named
  // "ButtonSound", or nullptr when there is none.
  static AudioSource* FindButtonSound(World& world);

 private:
  // Static, so that the sequence keeps its own copy of what it needs rather than a pointer to
  // the transition.
  static Coroutine InSoundAfter(bool unscaled, AudioSource* dialogSound, AudioClip* dialogIn);
};
