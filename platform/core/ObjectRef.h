// A weak reference to a scene object: resolves to nullptr once the object is destroyed. Use it
// for objects that may go away while something still wants them (an eaten fish, a thrown
// barrel, a tween's target).
#pragma once

#include <cstdint>

class GameObject;
class World;

class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(GameObject* object);

  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }
  uint64_t id() const { return id_; }
  // The same object (two empty references are equal too).
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  World* world_ = nullptr;
  uint64_t id_ = 0;
};
