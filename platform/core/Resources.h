// Shared assets of a run (clips, textures, materials, meshes): owned here, reached by name, and
// kept for the whole life of the world so that components may hold plain pointers to them.
// Generated content is made once and found again on the next scene load.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

class Resources {
 public:
  // Takes ownership; replaces nothing: a second Add under a taken name keeps the first and
  // returns it (the new one is dropped).
  template <class T>
  T* Add(const std::string& name, std::unique_ptr<T> resource) {
    Key key{std::type_index(typeid(T)), name};
    auto it = items_.find(key);
    if (it != items_.end()) return static_cast<T*>(it->second.get());
    T* raw = resource.get();
    items_.emplace(key, std::shared_ptr<void>(std::move(resource)));
    return raw;
  }
  // The resource of type T with that name, or nullptr.
  template <class T>
  T* Get(const std::string& name) const {
    auto it = items_.find(Key{std::type_index(typeid(T)), name});
    return it == items_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Calls `visit(name, resource)` for every resource of type T, in no particular order (for
  // accounts of what is held, such as the benchmarks').
  template <class T, class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [key, item] : items_)
      if (key.type == std::type_index(typeid(T))) visit(key.name, *static_cast<T*>(item.get()));
  }

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator==(const Key& o) const { return type == o.type && name == o.name; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return k.type.hash_code() ^ (std::hash<std::string>()(k.name) * 31);
    }
  };
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> items_;
};
