// The persistent background music: one object from the template "Prefabs/Music", tagged
// "Music", whose looping source plays as soon as it exists. Screens that want music create it
// when none is found; it then lives for the rest of the run.
#pragma once

class AudioSource;
class GameObject;
class World;

namespace MusicObject {

inline constexpr const char* kTemplate = "Prefabs/Music";
inline constexpr const char* kName = "Music";
inline constexpr const char* kTag = "Music";

// The music's source, or nullptr while there is no music object.
AudioSource* Find(World& world);
// The music object for a screen that found none: the one the pause menu left switched off when
// the player left the level from it, switched on again (it plays as it comes on), or else a new
// instance of the template, made persistent and named "Music". nullptr (logged by the world)
// when the template is missing. So there is never a second music object.
GameObject* Create(World& world);

}  // namespace MusicObject
