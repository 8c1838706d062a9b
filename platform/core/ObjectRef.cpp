/*
 * Keeps the world and an id instead of a pointer, looked up per get().
 */
#include "platform/core/ObjectRef.h"

#include "platform/core/World.h"

ObjectRef::ObjectRef(GameObject* object) {
  if (object) {
    world_ = &object->world();
    id_ = object->id();
  }
}

GameObject* ObjectRef::get() const {
  return world_ ? world_->FindById(id_) : nullptr;
}
