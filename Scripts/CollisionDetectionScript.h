// What the player whale does with whatever enters its trigger volume, first match wins:
//   - a prey fish (tag "Fish"): blood where it was, the eating sound (always), a short
//     vibration, the fish is destroyed and counted by the level;
//   - a coin (tag "Coin"): the coin sound (effects on only), a short vibration, destroyed and
//     counted;
//   - any other fish-named object: its navigation agent speeds up by 1.2 (and slows by 0.5
//     when it leaves, so one pass leaves it at 0.6 of its old speed);
//   - "Chest": the level is completed;
//   - "Barrel": its sound, child 1 switched off, flung up by 198000 N for one physics step
//     with a random spin about its own x and z axes, destroyed 2 s later; the level is
//     completed;
//   - "Net": lifted to local y 420 at 4 units/s; the level is completed at once.
// `levelScript` is the objective of the active level (the object tagged "Level"), found before
// the first frame. Missing clips, effects or references are skipped; the rest still happens.
#pragma once

#include <string>

#include "platform/core/Component.h"

class AudioClip;
class AudioSource;
class GameObject;
class LevelScript;

class CollisionDetectionScript : public Component {
 public:
  std::string bloodParticles;  // object template path ("Prefabs/…"); empty: no effect
  AudioClip* fishEatAudio = nullptr;
  AudioClip* coinAudio = nullptr;
  AudioClip* barrelAudio = nullptr;
  AudioSource* _audioSource = nullptr;
  GameObject* levelCompleteDialog = nullptr;
  LevelScript* levelScript = nullptr;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void PlayOneShot(AudioClip* clip);
  void ThrowBarrel(Collider& barrel);
  void CompleteLevel();
};
