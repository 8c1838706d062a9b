// Internal to the renderer: a running 64-bit hash of everything that decides a frame's picture
// (what is drawn, from where, with which light and fog, the interface's quads and texts). Two
// frames with the same signature look the same, so the second need not be drawn. Values are
// added by their bytes (floats included: -0 and 0 differ, which at worst draws a frame more).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

class FrameSignature {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    AddBytes(&value, sizeof value);
  }
  void Add(const std::string& text) {
    Add(text.size());
    AddBytes(text.data(), text.size());
  }
  void AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      uint64_t word = 0;
      std::memcpy(&word, p, 8);
      Mix(word);
    }
    uint64_t tail = size;  // the length keeps "ab" + "" apart from "a" + "b"
    for (size_t i = 0; i < size; ++i) tail = tail << 8 | p[i];
    Mix(tail);
  }
  uint64_t value() const { return hash_; }

 private:
  void Mix(uint64_t word) {
    hash_ = (hash_ ^ word) * 0x100000001b3ull;
    hash_ ^= hash_ >> 29;
  }
  uint64_t hash_ = 0xcbf29ce484222325ull;
};
