// picture_diff A.png B.png TOLERANCE: compares two pictures of the same size channel by channel
// and prints the largest difference (in 1/255) and where it is. Exit 0 when it is at most
// TOLERANCE, 1 when it is more or the sizes differ, 2 when a picture cannot be read.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: picture_diff A.png B.png TOLERANCE\n");
    return 2;
  }
  std::unique_ptr<Texture2D> pictures[2];
  for (int i = 0; i < 2; ++i) {
    std::string error;
    pictures[i] = Texture2D::Decode(argv[1 + i], error);
    if (!pictures[i]) {
      std::fprintf(stderr, "%s: %s\n", argv[1 + i], error.c_str());
      return 2;
    }
  }
  const Texture2D &a = *pictures[0], &b = *pictures[1];
  if (a.width() != b.width() || a.height() != b.height()) {
    std::printf("%s is %d x %d, %s is %d x %d\n", argv[1], a.width(), a.height(), argv[2],
                b.width(), b.height());
    return 1;
  }
  int worst = 0, worstX = 0, worstY = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * a.width() + x) * 4 + c;
        const int d = std::abs(static_cast<int>(a.pixels()[at]) - b.pixels()[at]);
        if (d > worst) {
          worst = d;
          worstX = x;
          worstY = a.height() - 1 - y;  // from the top, as picture viewers count
        }
      }
  std::printf("%s and %s: largest difference %d/255 at (%d, %d)\n", argv[1], argv[2], worst, worstX,
              worstY);
  return worst <= std::atoi(argv[3]) ? 0 : 1;
}
