// Recast and Detour objects owned by a unique_ptr and given back through the library's own free
// function: RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield()).
#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};

template <class T, auto Free>
using RecastPtr = std::unique_ptr<T, FreeWith<Free>>;
