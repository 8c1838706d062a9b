// The base of every behaviour attached to a scene object. The world calls the life-cycle
// methods in the order written down in World.h; a component overrides only those it needs.
//
// A component is owned by its GameObject and destroyed with it. Pointers to other components
// and objects of the same scene stay valid until those objects are destroyed; objects that can
// be destroyed during play are better reached through an ObjectRef.
#pragma once

#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/MethodTable.h"

class Collider;
class GameObject;
class Transform;
class World;

using CoroutineId = unsigned long long;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // The object it is attached to, its transform and its world; valid from AddComponent on, for
  // the component's whole life (a component is never moved to another object).
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  // The component's own flag; whether it runs also depends on its object (isActiveAndEnabled).
  bool enabled() const { return enabled_; }
  // Disabling runs OnDisable and stops Update; timed sequences go on (only deactivating the
  // object stops those).
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy: the state in which Update runs.
  bool isActiveAndEnabled() const;

  // Life cycle; see World.h for the order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  // A collider entered or left a trigger volume of this object (or this object's collider
  // entered another's). The Collider reference is valid only during the call.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  // The methods this class answers to by name; none by default. The table lives as long as the
  // program (each class keeps one static table).
  virtual const MethodTable& Methods() const;
  // The class name without namespaces, as automation and dumps show it ("Button").
  std::string ClassName() const;
  // Calls the named method of this component if its class declares it, now and whatever the
  // object's state; returns whether it did (an unknown name does nothing).
  bool Call(const std::string& method, const MessageArg& arg = {});

  // Starts a timed sequence owned by this component; it runs at once up to its first wait.
  // Ignored (with an error line) while the object is inactive or being destroyed; then returns
  // 0, otherwise an id for StopCoroutine, never reused in the run.
  CoroutineId StartCoroutine(Coroutine routine);
  // Stops that sequence where it waits (an id that has finished, or 0, is ignored); a sequence
  // may stop itself, which takes effect at its next wait.
  void StopCoroutine(CoroutineId id);
  // Stops every sequence this component started.
  void StopAllCoroutines();

  // Calls the named method of this component once, `seconds` of scaled time from now and never
  // in the frame that asked (0 means the next frame's sequence phase). Pending calls survive
  // deactivation; they go with the component's object, or with CancelInvoke.
  void Invoke(const std::string& method, float seconds);
  // Drops the pending calls of `method`, or every pending call when it is empty.
  void CancelInvoke(const std::string& method = "");
  // Whether a call of `method` (any method when empty) is pending.
  bool IsInvoking(const std::string& method = "") const;

  // The first component of type T on the same object (this one included), or nullptr.
  template <class T>
  T* GetComponent() const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not run since
  bool started_ = false;
  bool startQueued_ = false;
  size_t liveSlot_ = 0;
  int coroutines_ = 0;  // running timed sequences owned by this component
  int invokes_ = 0;     // pending delayed calls
};
