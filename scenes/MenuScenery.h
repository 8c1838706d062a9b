// The scenery behind the menus, built in code for the menu scenes to call: a sunlit patch of sea
// floor seen by its own camera, with rocks and coral merged into one mesh when the screen opens
// (MeshCombineScript), a whale that swims in place and settles into floating after 5.25 s
// (MMWhaleAnimationScript) and fish swimming back and forth between two sets of waypoints
// (MMFishAnimScript); and the "SceneBg" backdrop, an interface picture whose Animator fades it
// while its bool "FadeOut" is set (the free-mode preview sets it, VIdeoPlayerScript.h).
//
// The builders only create and wire; call them inside the scene's build. Each returns what it
// made, so that the scene can place its own interface over it.
#pragma once

#include <vector>

class Animator;
class Camera;
class GameObject;
class Image;
class MeshCombineScript;
class Transform;
class World;

struct MenuScenery {
  Camera* camera = nullptr;       // "Main Camera", tag "MainCamera"
  GameObject* light = nullptr;    // the sun
  GameObject* seabed = nullptr;   // the floor, drawn on its own
  GameObject* scenery = nullptr;  // rocks and coral below it, merged before the first frame
  MeshCombineScript* merge = nullptr;
  GameObject* whale = nullptr;     // "Whale", with its Animator ("Float") and the float switch
  std::vector<GameObject*> fish;   // each with its MMFishAnimScript
  Transform* pathRight = nullptr;  // the fish's waypoint sets
  Transform* pathLeft = nullptr;
};
// `merged` false leaves the rocks and coral as separate objects (to compare the cost of both).
MenuScenery BuildMenuScenery(World& world, bool merged = true);

struct SceneBackdrop {
  GameObject* sceneBg = nullptr;  // "SceneBg": fills its parent, drawn first
  Image* image = nullptr;
  Animator* animator = nullptr;  // "FadeOut" on: the backdrop fades to a quarter over 0.8 s
};
// `parent` is the menu's canvas (or a full-screen element of it); the backdrop covers the whole
// screen and goes first among its children, so that everything else is drawn over it.
SceneBackdrop BuildSceneBackdrop(World& world, Transform* parent);
