#include "platform/render/internal/AtlasPacker.h"

bool AtlasPacker::Allocate(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
  // The lowest shelf that is tall enough and not more than a third taller than needed, so that
  // small glyphs do not waste tall sprite shelves.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= h && s.height * 3 <= h * 4 + 3 && size_ - s.used >= w) {
      best = &s;
      break;
    }
  if (!best) {
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + h > size_) return false;
    shelves_.push_back({top, h, 0});
    best = &shelves_.back();
  }
  x = best->used;
  y = best->y;
  best->used += w;
  return true;
}
