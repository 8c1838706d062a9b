/*
 * Looks the music object up by its tag, and revives or instantiates it for a screen that asks for
 * one.
 */
#include "Scripts/MusicObject.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace MusicObject {

AudioSource* Find(World& world) {
  GameObject* music = world.FindWithTag(kTag);
  return music ? music->GetComponent<AudioSource>() : nullptr;
}

GameObject* Create(World& world) {
  // Going through the roots also reaches a switched-off object; one already marked for destruction
  // is passed over.
  for (const auto& root : world.roots()) {
    if (root->persistent() && root->tag == kTag && !root->destroyPending()) {
      root->SetActive(true);
      return root.get();
    }
  }
  GameObject* music = world.Instantiate(kTemplate);
  if (!music) return nullptr;
  world.DontDestroyOnLoad(music);
  music->name = kName;
  return music;
}

}  // namespace MusicObject
