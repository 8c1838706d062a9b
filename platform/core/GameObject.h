// A scene object: name, tag, active flags, a transform with ordered children, and components.
// It owns its components and its children; the world owns the root objects.
//
// activeSelf is the object's own flag; activeInHierarchy is true when it and every parent are
// active. Finding by name or tag (World::Find…) sees only objects active in the hierarchy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"

class World;

class GameObject {
 public:
  GameObject(World& world, std::string name, uint64_t id);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";

  World& world() const { return *world_; }
  uint64_t id() const { return id_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable through the whole subtree whose effective state changes.
  void SetActive(bool value);

  // Survives scene loads (roots only; a child is moved to the roots first).
  bool persistent() const { return persistent_; }
  // Destroy is pending at the end of this frame (or later, for a delayed destroy).
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // First T on this object or below it, depth first; inactive objects only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object that declares it, in component
  // order; names no component declares are ignored. Returns how many components answered.
  int SendMessage(const std::string& method, const MessageArg& arg = {});

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The names from the root down: "Canvas/Menu/PlayButton".
  std::string path() const { return parent_ ? parent_->path() + "/" + name : name; }
  // Whether `other` is this object or lies below it.
  bool Contains(const GameObject& other) const {
    for (const GameObject* o = &other; o; o = o->parent_)
      if (o == this) return true;
    return false;
  }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);

  World* world_;
  uint64_t id_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
