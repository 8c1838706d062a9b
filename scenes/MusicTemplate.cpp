// The object template "Prefabs/Music": the menus' background music, tagged "Music", a looping
// source that plays as soon as the object exists. Whoever makes it keeps it (persistent, named
// "Music").
#include "Scripts/MusicObject.h"
#include "assets/GameSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

GameObject* BuildMusicTemplate(World& w) {
  GameObject* music = w.CreateObject("Music(Clone)");
  music->tag = MusicObject::kTag;
  auto* source = music->AddComponent<AudioSource>();
  source->clip = SoundClip(w, Sound::Music);
  source->loop = true;
  source->volume = 0.6f;
  source->playOnAwake = true;
  return music;
}
