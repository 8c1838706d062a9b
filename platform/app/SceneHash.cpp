/*
 * Folds each visited object into one running 64-bit value, byte by byte. SceneHash::Of feeds it in
 * visiting order, so the order of objects counts as well as their contents. Adding, dropping or
 * reordering a field here changes every hash, including any that was noted earlier.
 */
#include "platform/app/SceneHash.h"

#include <cstdio>
#include <cstring>

#include "platform/core/World.h"

namespace {

struct Fnv1a {
  uint64_t value = 1469598103934665603ull;
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  void Add(float f) {
    uint32_t bits = 0;
    // Copies the bits rather than comparing values: 0.0 and -0.0 are equal as floats but hash
    // differently.
    std::memcpy(&bits, &f, sizeof bits);
    Add(&bits, sizeof bits);
  }
};

}  // namespace

SceneHash SceneHash::Of(const World& world) {
  Fnv1a h;
  int objects = 0;
  world.VisitAll([&](GameObject& o) {
    ++objects;
    const Transform& t = o.transform();
    // The length first, so that names cannot run into each other.
    const uint64_t length = o.name.size();
    h.Add(&length, sizeof length);
    h.Add(o.name.data(), o.name.size());
    // Copied into one byte of its own, as Add needs an address to read from.
    const unsigned char active = o.activeSelf();
    h.Add(&active, 1);
    for (float f : {t.localPosition.x, t.localPosition.y, t.localPosition.z, t.localRotation.x,
                    t.localRotation.y, t.localRotation.z, t.localRotation.w, t.localScale.x,
                    t.localScale.y, t.localScale.z})
      h.Add(f);
    return true;
  });
  return {h.value, objects};
}

std::string SceneHash::Describe(int frame) const {
  char text[96];
  std::snprintf(text, sizeof text, "hash %016llx, %d objects, frame %d",
                static_cast<unsigned long long>(value), objects, frame);
  return text;
}
