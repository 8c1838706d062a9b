// Places rectangles in a square picture, shelf by shelf, for the interface atlas (sprites and
// glyphs share one texture so that the interface draws in few calls). Nothing is ever freed one
// by one: when the picture is full, Clear() starts it again.
#pragma once

#include <vector>

class AtlasPacker {
 public:
  explicit AtlasPacker(int size) : size_(size) {}
  int size() const { return size_; }
  // Finds room for a w × h rectangle; false when it does not fit any more.
  bool Allocate(int w, int h, int& x, int& y);
  void Clear() { shelves_.clear(); }

 private:
  struct Shelf {
    int y, height, used;
  };
  int size_;
  std::vector<Shelf> shelves_;
};
