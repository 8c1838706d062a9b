// The free-mode preview of the mode selection: an interface element named "FreeMode" that plays
// the free-mode level's pictures (rendered by the build into the streaming-assets folder, see
// media.cmake) with a VIdeoPlayerScript, over and over, and shows its cover "Bg" (a panel
// reading "FREE MODE") between runs. Because of its name it also fades the scene's "SceneBg"
// while it plays (BuildSceneBackdrop in MenuScenery.h).
//
// The builder only creates and wires: the scene decides where it goes and what a tap does (a
// Button bound to FreeModeClicked on the element, for example).
#pragma once

#include "platform/math/Vector3.h"

class GameObject;
class RawImage;
class Transform;
class VIdeoPlayerScript;
class World;

struct FreeModePreview {
  GameObject* element = nullptr;  // "FreeMode"
  RawImage* picture = nullptr;
  GameObject* cover = nullptr;  // "Bg"
  VIdeoPlayerScript* player = nullptr;
};
// Centred at `position` (canvas units from the anchor `anchor` of `parent`), `size` units.
FreeModePreview BuildFreeModePreview(World& world, Transform* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size);
