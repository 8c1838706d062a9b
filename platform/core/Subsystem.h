// An engine module that takes part in the frame (input, physics, navigation, tweens, audio,
// drawing, the interface). The world owns one instance per type, created on first use by
// World::Get<T>() or installed by the app, and calls its hooks in creation order at the points
// of the frame that World.h lists.
#pragma once

class GameObject;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // Start of the frame, before any Start or Update: read input, route pointer events.
  virtual void PreUpdate() {}
  // One fixed step of `dt` seconds, after the components' FixedUpdate.
  virtual void FixedStep(float /*dt*/) {}
  // After Update: navigation agents move, animators advance.
  virtual void PostUpdate() {}
  // After timed sequences have resumed: tweens advance.
  virtual void Animate() {}
  // After LateUpdate: drawing and sound.
  virtual void Render() {}
  // An object is about to be freed (its components have had OnDisable/OnDestroy).
  virtual void ObjectDestroyed(GameObject& /*object*/) {}
  // The scene's objects are about to be removed for a new scene.
  virtual void SceneUnloading() {}
  // The new scene has been built and its objects have had Awake/OnEnable.
  virtual void SceneLoaded() {}
};
