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

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Disabling runs OnDisable and stops Update; timed sequences go on (only deactivating the
  // object stops those).
  void SetEnabled(bool value);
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

  // The methods this class answers to by name; none by default.
  virtual const MethodTable& Methods() const;
  // The class name without namespaces, as automation and dumps show it ("Button").
  std::string ClassName() const;
  // Calls the named method of this component if its class declares it; returns whether it did.
  bool Call(const std::string& method, const MessageArg& arg = {});

  // Starts a timed sequence owned by this component; it runs at once up to its first wait.
  // Ignored (with a log line) while the object is inactive. Returns an id for StopCoroutine.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Calls the named method of this component after `seconds` of scaled time.
  void Invoke(const std::string& method, float seconds);
  void CancelInvoke(const std::string& method = "");
  bool IsInvoking(const std::string& method = "") const;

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
